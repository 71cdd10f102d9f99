// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spread that the main window shows, without the window: the mode, what the last
// calculation read from the entry fields, the last complete table with the request it was built
// from, and the loan that a cell of it stands for. The window is its view: it feeds the fields and
// step choices in through a SpreadFeed, writes each cell to the grid as it is made, and reads the
// table back for the clipboard, the export, the chart and the schedule.

#include "calc/errors.h"
#include "calc/format.h"
#include "calc/loan_plan.h"
#include "calc/modes.h"
#include "calc/spread.h"

#include <optional>

namespace tarnwick {

class IniFile;

// An entry field whose text is not the number it should be: the conversion error, and which
// field failed.
class UnreadableField : public ConversionError {
public:
    UnreadableField(const ConversionError& e, Variable field) : ConversionError(e), field_(field) {}
    Variable field() const { return field_; }

private:
    Variable field_;
};

// What one calculation reads and tells on its way, in this order: the picked mode, the fields
// (loan, rate, term, payment), the compounding, a zero term replaced, the steps of the mode's
// axes, then the 96 cells as they are made.
class SpreadFeed {
public:
    virtual CalcMode pickedMode() const = 0;
    // A field's value; ConversionError when its text is no number.
    virtual double fieldValue(Variable v) const = 0;
    // How often the spread's interest is compounded. A feed without that choice compounds at
    // each payment, the plain monthly loan.
    virtual Compounding compounding() const { return Compounding::Payment; }
    // The payment spread's term of 0 became term: show it and say why. May run a nested
    // event loop (a message box), in which another calculation can run.
    virtual void zeroTermReplaced(double term) = 0;
    virtual double stepValue(Step s) const = 0;
    virtual void cellMade(const SpreadCell& cell) = 0;

protected:
    ~SpreadFeed() = default;
};

class SpreadSession {
public:
    explicit SpreadSession(const RegionalSettings& rs) : regional_(rs) {}

    // The mode of the last calculation or mode switch.
    CalcMode mode() const { return mode_; }
    void setMode(CalcMode mode) { mode_ = mode; }

    // What the last calculation read from the entry fields (at start: the settings file's).
    const SpreadInputs& inputs() const { return inputs_; }
    // The compounding the last calculation read (at start: the settings file's).
    Compounding compounding() const { return compounding_; }

    // The last values, kept from one run to the next in the settings file's section
    // [LastValues] as Loan, Interest, Term and Payment, and Compounding
    // (spreadsession_lastvalues.cpp).
    //
    // load() zeroes inputs(), then reads the four keys in that order; a missing file, section
    // or key gives the default text ("100000", "8.75", "360", "786.7"). A text is a number in
    // the regional convention, a point taken too, or else in the one other convention that
    // reads it (ParseStoredFloat): the next save() writes it back in the regional form. Throws
    // ConversionError at the first text that has no such reading; the keys before it are set,
    // the rest stay 0, and the compounding stays Payment. Then Compounding, one of
    // CompoundingName's names ("semi-annually"); a missing key or any other text is Payment.
    void load(const IniFile& file);
    // Writes the four keys from inputs(), each as FormatGeneral at 15 digits in the regional
    // convention, then Compounding by its name, keeping every other line of the file. A file
    // without a Compounding key gets none while the compounding is Payment, so that it stays
    // as it was for a user who never picks one. Throws FileWriteError at the first key that
    // cannot be written; the keys after it are not written.
    void save(IniFile& file) const;

    // One whole calculation: reads feed, hands it every cell as it is made and keeps the
    // complete table. Throws UnreadableField for a field that is no number (the fields after
    // it are not read), or MathError from the formulas; hasSpread() is false then.
    void recalculate(SpreadFeed& feed);

    // The last complete table, texts and numbers. hasSpread() is true while the table is a
    // usable result: false on the sample grid and after any failure (discard()), until the
    // next successful calculation.
    const SpreadTable& table() const { return table_; }
    bool hasSpread() const { return hasSpread_; }
    void discard() { hasSpread_ = false; }
    // What the last complete table was built from: its mode, inputs and the whole months it
    // used (360 for a payment spread's term of 0).
    const SpreadRequest& request() const { return request_; }

    // The loan that the cell at column, row of the last complete table stands for; nothing
    // without a spread, for a label, or for a cell whose values have no schedule.
    std::optional<LoanPlan> loanPlanAt(int column, int row) const;

    const RegionalSettings& regional() const { return regional_; }

private:
    RegionalSettings regional_;
    CalcMode mode_ = CalcMode::Payment;
    SpreadInputs inputs_;
    Compounding compounding_ = Compounding::Payment;
    SpreadTable table_;
    SpreadRequest request_;
    bool hasSpread_ = false;
};

} // namespace tarnwick
