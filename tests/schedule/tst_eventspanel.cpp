// SPDX-License-Identifier: GPL-3.0-or-later
// The events table of the schedule window, driven by keys and an assistive tool: rows added,
// edited in place and removed, what the table reads from what is typed, the sentences of the
// error line, and the undo history.

#include "celltyping.h"
#include "schedule/eventsmodel.h"
#include "schedule/eventspanel.h"
#include "services/eventtexts.h"
#include "services/scheduledates.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

using namespace tarnwick;

namespace {

using Kind = LoanEventKind;

// The panel shown with the focus in its table.
struct Shown {
    // Declared first because members are initialised in this order and the two pointers below are
    // asked of the panel.
    EventsPanel panel;
    QTableView* table = panel.table();
    EventsModel* model = panel.model();
    Shown() {
        // A plan without events, so the table starts empty. The United States settings account for
        // the dollar signs in the expected texts.
        panel.setPlan({100000, 8.75, 360}, RegionalSettings::UnitedStates());
        panel.resize(900, 260);
        panel.show();
        if (!QTest::qWaitForWindowExposed(&panel))
            qWarning("events panel not exposed");
        // The tests send Insert, Delete and the undo keys to the table, so it holds the focus from
        // the start.
        table->setFocus();
    }
};

using tarnwick::test::typeInto;

// Picks a kind in the cell's list by the arrow keys, from the current kind, and Enter.
void pickKind(QTableView* table, int row, Kind kind) {
    // The list is reached as the focus widget once F2 has opened the cell's editor, so the table
    // needs the focus and the right current cell first.
    table->setFocus();
    table->setCurrentIndex(table->model()->index(row, EventsModel::KindColumn));
    QTest::keyClick(table, Qt::Key_F2);
    auto* kinds = qobject_cast<QComboBox*>(QApplication::focusWidget());
    // A failed check returns from this helper alone; the calling test goes on and meets the
    // unchanged kind in its own checks.
    QVERIFY2(kinds, "no list of kinds in the cell");
    // Home makes the start the same whatever kind the row has. The number of Down keys is the
    // kind's value, so the list must be in the order of the enum: a kind of value 2 takes two
    // steps from the first entry.
    QTest::keyClick(kinds, Qt::Key_Home);
    for (int i = 0; i < int(kind); ++i)
        QTest::keyClick(kinds, Qt::Key_Down);
    QTest::keyClick(kinds, Qt::Key_Return);
    // The focus returns to the table when the editor closes, so the wait keeps the next key from
    // landing in an editor on its way out.
    QTRY_VERIFY(QApplication::focusWidget() == table);
}

// Asks the model, not the view, so it also reads cells scrolled out of sight. Other roles give the
// text for a screen reader; a cell without data gives an empty string.
QString cell(const EventsModel* model, int row, int column, int role = Qt::DisplayRole) {
    return model->index(row, column).data(role).toString();
}

ScheduleDate date(int y, unsigned m, unsigned d) {
    return std::chrono::year(y) / std::chrono::month(m) / std::chrono::day(d);
}

} // namespace

// The tests come in two manners: some type through the table's editors, others put events in with
// setEvents() and act on those. Both read the result back from the model and the panel, and the
// Shown that each test makes for itself starts with no events and no history.
class TestEventsPanel : public QObject {
    Q_OBJECT
private slots:
    void insertAddsARowAndEditsItsPlace();
    void eachKindTakesItsValue_data();
    void eachKindTakesItsValue();
    void placeIsANumberOrADate_data();
    void placeIsANumberOrADate();
    void errorLineNamesTheRow_data();
    void errorLineNamesTheRow();
    void typedTextStaysAsTyped();
    void kindChangeKeepsEachValue();
    void keepPaymentIsChecked();
    void undoRedoStepByStep();
    void deleteRemovesTheSelectedRows();
    void eventsOfAPlanAreItsRows();
    void assistiveToolReadsTheTable();
};

void TestEventsPanel::insertAddsARowAndEditsItsPlace() {
    Shown s;
    // Counts how often the panel reports a change; made before the first key so that the insertion
    // is included.
    QSignalSpy edited(&s.panel, &EventsPanel::edited);
    QTest::keyClick(s.table, Qt::Key_Insert);
    QCOMPARE(s.model->rowCount(), 1);
    QCOMPARE(edited.count(), 1);
    // The cursor is in the first cell, its editor open: typing replaces the place at once.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(s.table->currentIndex(), s.model->index(0, EventsModel::PlaceColumn));
    // A new row already has a place in its editor; selecting it lets the 12 replace that text
    // instead of joining it.
    editor->selectAll();
    QTest::keyClicks(editor, "12");
    QTest::keyClick(editor, Qt::Key_Return);
    typeInto(s.table, 0, EventsModel::ValueColumn, "10000");
    // One signal for the row, one for its place and one for its amount: a finished edit reports
    // once, however many keys it took.
    QCOMPARE(edited.count(), 3);
    // The fields not named keep their defaults, and the comparison covers them too.
    const std::vector<LoanEvent> expected{{.kind = Kind::Lump, .at = 12, .amount = 10000}};
    QCOMPARE(s.model->events(), expected);
    QVERIFY(!s.panel.inputProblem());
    QCOMPARE(cell(s.model, 0, EventsModel::ValueColumn), QStringLiteral("$10,000.00"));

    // The Add Event button: a row after the current one, at the next payment.
    auto* add = s.panel.findChild<QPushButton*>(QStringLiteral("addEventActionButton"));
    QVERIFY(add);
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(s.model->rowCount(), 2);
    // The current row is at payment 12, so the new one is offered 13.
    QCOMPARE(cell(s.model, 1, EventsModel::PlaceColumn), QStringLiteral("13"));
    QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    // Escape closes the editor without a change, and the offered 13 stays.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Its amount is still to come: named, and the table's events are the first row's.
    QCOMPARE(s.panel.inputProblem()->text, QStringLiteral("Event 2: enter the amount."));
    // Rows count from 0 and the sentences from 1, so row 1 is "Event 2".
    QCOMPARE(s.panel.inputProblem()->row, 1);
}

// A row gives the kind, the texts typed, the text the table then shows and the event that must
// come out. An empty text in the until column means that nothing is typed there.
void TestEventsPanel::eachKindTakesItsValue_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("until");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<LoanEvent>("expected");
    // The thousands separator is accepted as typed, and the amount is shown again with two
    // decimals.
    QTest::newRow("lump sum") << int(Kind::Lump) << "5,000.5" << QString() << "$5,000.50"
                              << LoanEvent{.kind = Kind::Lump, .at = 3, .amount = 5000.5};
    QTest::newRow("extra to the end") << int(Kind::Extra) << "200" << QString() << "$200.00"
                                      << LoanEvent{.kind = Kind::Extra, .at = 3, .amount = 200};
    // The currency sign may be typed as well. The extra runs from payment 3 and ends with 24.
    QTest::newRow("extra until payment 24")
        << int(Kind::Extra) << "$200"
        << "24"
        << "$200.00" << LoanEvent{.kind = Kind::Extra, .at = 3, .amount = 200, .until = 24};
    // For an extra, 0 is a value and not a missing one. It equals the default amount, so the
    // expected event does not name it.
    QTest::newRow("extra of 0 ends one") << int(Kind::Extra) << "0" << QString() << "$0.00"
                                         << LoanEvent{.kind = Kind::Extra, .at = 3};
    QTest::newRow("new payment") << int(Kind::Payment) << "900" << QString() << "$900.00"
                                 << LoanEvent{.kind = Kind::Payment, .at = 3, .amount = 900};
    // The percent sign is optional, as the next row shows without it, and the rate is shown with
    // three decimals.
    QTest::newRow("new rate") << int(Kind::Rate) << "6.5%" << QString() << "6.500%"
                              << LoanEvent{.kind = Kind::Rate, .at = 3, .rate = 6.5};
    QTest::newRow("rate 0") << int(Kind::Rate) << "0" << QString() << "0.000%"
                            << LoanEvent{.kind = Kind::Rate, .at = 3};
    // The number typed is a count of payments, and the table adds the word.
    QTest::newRow("interest only") << int(Kind::InterestOnly) << "12" << QString() << "12 payments"
                                   << LoanEvent{.kind = Kind::InterestOnly, .at = 3, .count = 12};
    // A balloon needs nothing but its place, so its value cell stays empty and no problem may be
    // reported.
    QTest::newRow("balloon") << int(Kind::Balloon) << QString() << QString() << QString()
                             << LoanEvent{.kind = Kind::Balloon, .at = 3};
}

// Fills a row in the order a user would: place, kind, value, then the end. The kind comes before
// the value because it decides what the value cell means and whether it can be edited at all.
void TestEventsPanel::eachKindTakesItsValue() {
    QFETCH(int, kind);
    QFETCH(QString, value);
    QFETCH(QString, until);
    QFETCH(QString, shown);
    QFETCH(LoanEvent, expected);
    Shown s;
    s.panel.addEvent();
    // addEvent() leaves an editor open in the place cell; it is closed first so that typeInto()
    // begins from the table.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    typeInto(s.table, 0, EventsModel::PlaceColumn, "3");
    pickKind(s.table, 0, Kind(kind));
    QCOMPARE(cell(s.model, 0, EventsModel::KindColumn), eventKindCaption(Kind(kind)));
    const bool takesValue = Kind(kind) != Kind::Balloon;
    // Both ways are checked: the cell must be editable for the kinds with a value and closed for
    // the balloon.
    QCOMPARE(bool(s.model->flags(s.model->index(0, EventsModel::ValueColumn)) & Qt::ItemIsEditable),
             takesValue);
    if (takesValue)
        typeInto(s.table, 0, EventsModel::ValueColumn, value);
    if (!until.isEmpty())
        typeInto(s.table, 0, EventsModel::UntilColumn, until);
    QCOMPARE(cell(s.model, 0, EventsModel::ValueColumn), shown);
    const std::optional<EventsModel::InputProblem> problem = s.panel.inputProblem();
    // The problem's text is read only when there is a problem, since an empty optional has none to
    // give.
    QVERIFY2(!problem, problem ? qPrintable(problem->text) : "");
    // Whole events are compared, so a value that strayed into the field of another kind fails here
    // too.
    QCOMPARE(s.model->events(), std::vector<LoanEvent>{expected});
}

// A place is either a payment number or a date. Each row gives the text typed, the place it must
// become and the text shown afterwards.
void TestEventsPanel::placeIsANumberOrADate_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<PaymentPlace>("expected");
    QTest::addColumn<QString>("shown");
    QTest::newRow("payment 1") << "1" << PaymentPlace{1} << "1";
    // The highest number still accepted; the error table has 624001, the first one refused. The
    // spaces around it are dropped, as the text shown proves.
    QTest::newRow("the last payment allowed") << " 624000 " << PaymentPlace{624000} << "624000";
    // Typed in the ISO form but shown in the table's own, so the cell does not merely repeat the
    // input.
    QTest::newRow("ISO date") << "2027-03-15" << PaymentPlace{date(2027, 3, 15)} << "15 Mar 2027";
    // The C locale's short form with the whole year, as the table shows a date.
    QTest::newRow("table's form") << "15 Mar 2027" << PaymentPlace{date(2027, 3, 15)}
                                  << "15 Mar 2027";
    // 2028 is a leap year, so the day exists; the error table has the same day in 2027, where it
    // does not.
    QTest::newRow("leap day") << "2028-02-29" << PaymentPlace{date(2028, 2, 29)} << "29 Feb 2028";
}

void TestEventsPanel::placeIsANumberOrADate() {
    QFETCH(QString, typed);
    QFETCH(PaymentPlace, expected);
    QFETCH(QString, shown);
    Shown s;
    // The event is whole from the start, so a problem found after the typing can come only from
    // the place.
    s.model->setEvents({{.kind = Kind::Lump, .at = 5, .amount = 100}});
    typeInto(s.table, 0, EventsModel::PlaceColumn, typed);
    QVERIFY(!s.panel.inputProblem());
    QVERIFY(s.model->events().at(0).at == expected);
    QCOMPARE(cell(s.model, 0, EventsModel::PlaceColumn), shown);
}

// Texts for the place, the value and the end, with the sentence they must lead to. Most limits are
// tried one step beyond, where a comparison with the wrong sign would show.
void TestEventsPanel::errorLineNamesTheRow_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("until");
    QTest::addColumn<QString>("expected");
    const int lump = int(Kind::Lump);
    // One below the range, which starts at payment 1. A number out of range gets the same sentence
    // as a text that is no number, followed here by the date as the other choice.
    QTest::newRow("payment 0") << lump << "0"
                               << "100" << QString()
                               << "Event 2: \"0\" is neither a payment number from 1 to 624000 "
                                  "nor a date.";
    QTest::newRow("past the last payment number")
        << lump << "624001"
        << "100" << QString()
        << "Event 2: \"624001\" is neither a payment number from 1 to 624000 nor a date.";
    // The form is that of an ISO date, but February 2027 has 28 days; the day must be refused and
    // not moved to 1 March.
    QTest::newRow("no such day") << lump << "2027-02-29"
                                 << "100" << QString()
                                 << "Event 2: \"2027-02-29\" is neither a payment number from 1 "
                                    "to 624000 nor a date.";
    // An empty cell asks for the entry and does not quote an empty text as wrong.
    QTest::newRow("no place") << lump << ""
                              << "100" << QString()
                              << "Event 2: enter the payment number or the date of the event.";
    QTest::newRow("no amount") << lump << "4"
                               << "" << QString() << "Event 2: enter the amount.";
    // The letter spoils the whole text; it must not be read as 12 with the rest dropped.
    QTest::newRow("amount not a number")
        << lump << "4"
        << "12x" << QString() << "Event 2: \"12x\" is not an amount.";
    // A lump sum has to be above 0, while an extra of 0 is accepted as the end of an earlier one.
    QTest::newRow("lump of 0") << lump << "4"
                               << "0" << QString()
                               << "Event 2: the amount must be above 0 and at most "
                                  "$10,000,000,000,000.00.";
    // One dollar over 10,000,000,000,000, in a kind that shares the limits and the sentence of the
    // lump sum.
    QTest::newRow("payment above the limit")
        << int(Kind::Payment) << "4"
        << "10000000000001" << QString()
        << "Event 2: the amount must be above 0 and at most $10,000,000,000,000.00.";
    // A number with a minus sign is still a number, so the answer is the permitted range and not
    // "is not an amount". The range of an extra includes 0.
    QTest::newRow("negative extra") << int(Kind::Extra) << "4"
                                    << "-5" << QString()
                                    << "Event 2: the extra amount must be from 0 to "
                                       "$10,000,000,000,000.00.";
    // Both places can be read, and only their order is wrong: the end at payment 3 lies before the
    // start at 4.
    QTest::newRow("extra ends before it starts") << int(Kind::Extra) << "4"
                                                 << "50"
                                                 << "3"
                                                 << "Event 2: the extra ends before it starts.";
    // The sentence for the end names no range of payment numbers, unlike the one for the place.
    QTest::newRow("extra until no place")
        << int(Kind::Extra) << "4"
        << "50"
        << "soon"
        << "Event 2: \"soon\" is neither a payment number nor a date.";
    QTest::newRow("no rate") << int(Kind::Rate) << "4"
                             << "" << QString() << "Event 2: enter the new annual rate.";
    QTest::newRow("rate not a number") << int(Kind::Rate) << "4"
                                       << "six" << QString() << "Event 2: \"six\" is not a rate.";
    // One over the limit of 1,000,000 %, a bound on what is accepted and not on what is usual.
    QTest::newRow("rate above the limit")
        << int(Kind::Rate) << "4"
        << "1000001" << QString() << "Event 2: the rate must be from 0 to 1000000%.";
    QTest::newRow("negative rate")
        << int(Kind::Rate) << "4"
        << "-1" << QString() << "Event 2: the rate must be from 0 to 1000000%.";
    QTest::newRow("no count") << int(Kind::InterestOnly) << "4"
                              << "" << QString()
                              << "Event 2: enter how many payments pay interest only.";
    QTest::newRow("count 0") << int(Kind::InterestOnly) << "4"
                             << "0" << QString()
                             << "Event 2: the number of payments must be from 1 to 624000.";
    // Refused for not being whole, which is a different sentence from the one for a whole number
    // out of range.
    QTest::newRow("count not whole")
        << int(Kind::InterestOnly) << "4"
        << "1.5" << QString() << "Event 2: \"1.5\" is not a number of payments.";
}

// The second event starts with an amount, a rate and a count of 1, so that it is whole for any
// kind and the one problem left is the text typed. Its row comes after a good one to prove that
// the sentence names the right row and not simply the first.
void TestEventsPanel::errorLineNamesTheRow() {
    QFETCH(int, kind);
    QFETCH(QString, place);
    QFETCH(QString, value);
    QFETCH(QString, until);
    QFETCH(QString, expected);
    Shown s;
    // A whole event above the one typed.
    s.model->setEvents({{.kind = Kind::Lump, .at = 2, .amount = 100},
                        {.kind = Kind(kind), .at = 4, .amount = 1, .rate = 1, .count = 1}});
    typeInto(s.table, 1, EventsModel::PlaceColumn, place);
    // The value cell of a balloon is closed to editing, and typeInto() would find no editor there.
    if (Kind(kind) != Kind::Balloon)
        typeInto(s.table, 1, EventsModel::ValueColumn, value);
    if (!until.isEmpty())
        typeInto(s.table, 1, EventsModel::UntilColumn, until);
    const std::optional<EventsModel::InputProblem> problem = s.panel.inputProblem();
    // Checked before the row and the text are read, because an empty optional must not be
    // dereferenced.
    QVERIFY(problem);
    QCOMPARE(problem->row, 1);
    QCOMPARE(problem->text, expected);
    // The row is marked for a screen reader, not by a colour alone.
    QCOMPARE(cell(s.model, 1, EventsModel::NumberColumn, Qt::AccessibleTextRole),
             QStringLiteral("Event 2: not applied, see the line under the table"));
    QVERIFY(!s.model->index(1, EventsModel::NumberColumn)
                 .data(Qt::DecorationRole)
                 .value<QIcon>()
                 .isNull());
    // The whole event above carries no icon: the mark belongs to the row with the problem.
    QVERIFY(s.model->index(0, EventsModel::NumberColumn).data(Qt::DecorationRole).isNull());
}

void TestEventsPanel::typedTextStaysAsTyped() {
    Shown s;
    s.model->setEvents({{.kind = Kind::Lump, .at = 2, .amount = 100}});
    // The middle character is the letter O, an easy slip for a zero. The text cannot be read as an
    // amount, so the cell must keep it and not fall back to $100.00.
    typeInto(s.table, 0, EventsModel::ValueColumn, "1O0");
    QCOMPARE(cell(s.model, 0, EventsModel::ValueColumn), QStringLiteral("1O0"));
    // The editor opens on what was typed, to be mended.
    s.table->setCurrentIndex(s.model->index(0, EventsModel::ValueColumn));
    QTest::keyClick(s.table, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    // The editor gets the raw text, so that a user can mend one letter instead of typing the
    // amount again.
    QCOMPARE(editor->text(), QStringLiteral("1O0"));
    QTest::keyClick(editor, Qt::Key_Escape);
    // A readable amount clears the problem; nothing of the refused text may remain.
    typeInto(s.table, 0, EventsModel::ValueColumn, "100");
    QVERIFY(!s.panel.inputProblem());
}

// A row remembers a value for each kind it has been, while the event it yields carries the value
// of its present kind alone.
void TestEventsPanel::kindChangeKeepsEachValue() {
    Shown s;
    s.model->setEvents({{.kind = Kind::Lump, .at = 2, .amount = 2500}});
    pickKind(s.table, 0, Kind::Rate);
    // The 2,500 of the lump sum must not be taken for a rate of 2,500 %, so the rate is asked for.
    QCOMPARE(s.panel.inputProblem()->text, QStringLiteral("Event 1: enter the new annual rate."));
    typeInto(s.table, 0, EventsModel::ValueColumn, "7.25");
    pickKind(s.table, 0, Kind::Lump);
    // The amount is back without being typed again, and the 7.25 is absent from the event though
    // the row still knows it.
    QCOMPARE(s.model->events().at(0), (LoanEvent{.kind = Kind::Lump, .at = 2, .amount = 2500}));
    pickKind(s.table, 0, Kind::Rate);
    QCOMPARE(s.model->events().at(0), (LoanEvent{.kind = Kind::Rate, .at = 2, .rate = 7.25}));
}

void TestEventsPanel::keepPaymentIsChecked() {
    Shown s;
    // keepPayment is false by default, so the click below has something to turn on.
    s.model->setEvents({{.kind = Kind::Rate, .at = 61, .rate = 6.5},
                        {.kind = Kind::Lump, .at = 70, .amount = 10}});
    const QModelIndex keep = s.model->index(0, EventsModel::KeepColumn);
    QVERIFY(s.model->flags(keep) & Qt::ItemIsUserCheckable);
    // The choice goes with a change of rate; a lump sum's cell in this column must offer no check
    // box.
    QVERIFY(
        !(s.model->flags(s.model->index(1, EventsModel::KeepColumn)) & Qt::ItemIsUserCheckable));
    // A click on the check box, as a user does.
    const QRect box = s.table->visualRect(keep);
    // The check box sits at the left edge of the cell. Half the row's height plus 2 pixels lands
    // on it; the middle of the cell could miss it. The position is counted from the viewport, as
    // visualRect() gives it.
    QTest::mouseClick(s.table->viewport(), Qt::LeftButton, {},
                      QPoint(box.left() + box.height() / 2 + 2, box.center().y()));
    QTRY_VERIFY(s.model->events().at(0).keepPayment);
    // Loading the events left no step behind, so the click is the one entry in the history.
    QCOMPARE(s.model->undoStack()->count(), 1);
    QCOMPARE(cell(s.model, 0, EventsModel::KeepColumn, Qt::AccessibleTextRole),
             QStringLiteral("keep"));
}

// Six edits are made, undone one at a time and then redone. Escape after Insert closes the editor
// unchanged and must not count as a step, or the states below would be off by one.
void TestEventsPanel::undoRedoStepByStep() {
    Shown s;
    QTest::keyClick(s.table, Qt::Key_Insert); // 1: a row
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    typeInto(s.table, 0, EventsModel::PlaceColumn, "24");   // 2: its place
    typeInto(s.table, 0, EventsModel::ValueColumn, "3000"); // 3: its amount
    QTest::keyClick(s.table, Qt::Key_Insert);               // 4: another
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    typeInto(s.table, 1, EventsModel::ValueColumn, "400"); // 5
    s.table->selectRow(0);
    QTest::keyClick(s.table, Qt::Key_Delete); // 6: the first away
    const LoanEvent first{.kind = Kind::Lump, .at = 24, .amount = 3000};
    // Its place was never typed: the new row came after the one at 24 and was offered 25.
    const LoanEvent second{.kind = Kind::Lump, .at = 25, .amount = 400};
    QCOMPARE(s.model->events(), std::vector<LoanEvent>{second});

    // Made after the six edits, so that it counts the undo steps and nothing before them.
    QSignalSpy edited(&s.panel, &EventsPanel::edited);
    // The events after each undo, latest edit first. A row without its amount still appears, with
    // the default amount. The last but one is the row as first inserted, at payment 1, before 24
    // was typed over it.
    const std::vector<std::vector<LoanEvent>> back{{first, second}, // the removal undone
                                                   {first, {.kind = Kind::Lump, .at = 25}},
                                                   {first},
                                                   {{.kind = Kind::Lump, .at = 24}},
                                                   {{.kind = Kind::Lump, .at = 1}},
                                                   {}};
    for (const std::vector<LoanEvent>& expected : back) {
        QTest::keyClick(s.table, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(s.model->events(), expected);
    }
    QCOMPARE(edited.count(), 6);
    QCOMPARE(s.model->rowCount(), 0);
    // With the history at its beginning the key must do nothing, not even report a change.
    QTest::keyClick(s.table, Qt::Key_Z, Qt::ControlModifier); // nothing more to undo
    QCOMPARE(edited.count(), 6);
    // The same states read backwards. The last of them, the empty table, is where the undoing
    // ended, so the walk starts one later and makes five redo steps.
    for (auto step = back.rbegin() + 1; step != back.rend(); ++step) {
        QTest::keyClick(s.table, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(s.model->events(), *step);
    }
    // The sixth redo is the removal. Its result is not in the list, which begins with the state
    // before it, so it is checked separately.
    QTest::keyClick(s.table, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(s.model->events(), std::vector<LoanEvent>{second});
}

void TestEventsPanel::deleteRemovesTheSelectedRows() {
    Shown s;
    // Four different amounts, so that the rows left over can be told apart.
    const std::vector<LoanEvent> four{{.kind = Kind::Lump, .at = 1, .amount = 1},
                                      {.kind = Kind::Lump, .at = 2, .amount = 2},
                                      {.kind = Kind::Lump, .at = 3, .amount = 3},
                                      {.kind = Kind::Lump, .at = 4, .amount = 4}};
    s.model->setEvents(four);
    // Rows 2 and 4 picked with the mouse: a click, then a click with Ctrl.
    const auto rowCentre = [&](int row) {
        // The number column is clicked because no editor opens there, so the click does nothing
        // but select.
        return s.table->visualRect(s.model->index(row, EventsModel::NumberColumn)).center();
    };
    QTest::mouseClick(s.table->viewport(), Qt::LeftButton, {}, rowCentre(1));
    QTest::mouseClick(s.table->viewport(), Qt::LeftButton, Qt::ControlModifier, rowCentre(3));
    // Confirms that the second click added to the selection; without Ctrl it would have replaced
    // it.
    QCOMPARE(s.table->selectionModel()->selectedRows().size(), 2);
    auto* remove = s.panel.findChild<QPushButton*>(QStringLiteral("removeEventActionButton"));
    QVERIFY(remove);
    QTest::mouseClick(remove, Qt::LeftButton);
    // The rows removed are not neighbours. Taking out the upper one moves the lower one up, and
    // the result must still be the first and the third.
    QCOMPARE(s.model->events(), (std::vector<LoanEvent>{four[0], four[2]}));
    QCOMPARE(s.model->undoStack()->count(), 1); // one step for both
    // One undo puts both rows back, each in its old position between the others.
    QTest::keyClick(s.table, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.model->events(), four);
}

void TestEventsPanel::eventsOfAPlanAreItsRows() {
    Shown s;
    LoanPlan plan{100000, 8.75, 360};
    // All five kinds, with a date among the numbers. They are deliberately not in order of time:
    // the event at payment 1 comes after the one at 61, and the table must keep the plan's order.
    plan.events = {{.kind = Kind::Lump, .at = date(2027, 3, 15), .amount = 10000},
                   {.kind = Kind::Extra, .at = 13, .amount = 200, .until = 24},
                   {.kind = Kind::Rate, .at = 61, .rate = 6.5, .keepPayment = true},
                   {.kind = Kind::InterestOnly, .at = 1, .count = 12},
                   {.kind = Kind::Balloon, .at = 120}};
    plan.afterLump = AfterLump::Recast;
    s.panel.setPlan(plan, RegionalSettings::UnitedStates());
    QCOMPARE(s.model->events(), plan.events);
    QCOMPARE(s.panel.afterLump(), AfterLump::Recast);
    // Loading a plan is not an edit, so a user cannot undo back to the plan shown before.
    QCOMPARE(s.model->undoStack()->count(), 0);
    // One text for each column, in the order of the columns. The loop reads this list by column
    // number, so a new column needs an entry here.
    const QStringList shown{"1", "15 Mar 2027", "Lump sum", "$10,000.00", QString(), QString()};
    for (int c = 0; c < EventsModel::ColumnCount; ++c)
        QCOMPARE(cell(s.model, 0, c), shown[c]);
    QCOMPARE(cell(s.model, 1, EventsModel::UntilColumn), QStringLiteral("24"));
    QCOMPARE(cell(s.model, 3, EventsModel::ValueColumn), QStringLiteral("12 payments"));
}

void TestEventsPanel::assistiveToolReadsTheTable() {
    Shown s;
    s.model->setEvents({{.kind = Kind::Lump, .at = 12, .amount = 10000}});
    // The marks tell where an event takes effect and are set apart from the events themselves. One
    // is given for the single row: reached, at payment 12.
    s.model->setMarks({{EventsModel::Mark::Reached, 12, 12}});
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(s.table);
    QVERIFY(table);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Events"));
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells);
    // A screen reader must find as many columns as the model has, with none hidden from it.
    QCOMPARE(cells->columnCount(), int(EventsModel::ColumnCount));
    QCOMPARE(cells->cellAt(0, EventsModel::NumberColumn)->text(QAccessible::Name),
             QStringLiteral("Event 1: at payment 12"));
    QCOMPARE(cells->cellAt(0, EventsModel::KindColumn)->text(QAccessible::Name),
             QStringLiteral("Lump sum"));
    // Setting other marks alone has to change the row's name. The cell is asked for again, so the
    // new text comes from the model's present state.
    s.model->setMarks({{EventsModel::Mark::NotReached}});
    QCOMPARE(cells->cellAt(0, EventsModel::NumberColumn)->text(QAccessible::Name),
             QStringLiteral("Event 1: not reached, the loan is repaid before it"));
    // Every control has a name, and Tab goes from the table to the buttons and the choice.
    for (const char* name : {"addEventActionButton", "removeEventActionButton", "afterLumpField"}) {
        auto* widget = s.panel.findChild<QWidget*>(QLatin1String(name));
        QVERIFY2(widget, name);
        // The controls are looked up by object name, which a user never hears; the accessible name
        // must be there besides.
        QVERIFY2(!QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).isEmpty(),
                 name);
        QVERIFY2(widget->focusPolicy() & Qt::TabFocus, name);
    }
    s.table->setFocus();
    // A QTableView by default moves to the next cell on Tab. Here the key has to leave the table,
    // or a keyboard user would be held in it before reaching the buttons.
    QTest::keyClick(s.table, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("addEventActionButton"));
}

// Makes the main() that runs the slots under a QApplication; the .moc file has to follow the
// class, whose Q_OBJECT stands in this source file.
QTEST_MAIN(TestEventsPanel)
#include "tst_eventspanel.moc"
