// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in German and in French shows only translated texts: the main window, the
// schedule window with each payment frequency and its year view, the printed schedule and
// chart, the print preview, the help, the update center, the about and disclaimer windows and
// the message boxes. Each text a window shows (titles, labels, buttons, menu and action texts,
// tool tips, combo items, views' headers, group titles, printed labels, message boxes) must be
// made of the language's catalogue entries, read from the .ts files themselves; numbers,
// amounts, dates and the names of the program and its maker may stand between them. A text
// that is an English source shown as it is, or that no catalogue has, fails with the window,
// the widget and the text. The schedule window's access keys are checked for clashes too.

#include "app/application.h"
#include "app/mainwindow.h"
#include "app/translations.h"
#include "boxanswerer.h"
#include "help/helpclient.h"
#include "help/helpwindow.h"
#include "mainwindowfixture.h"
#include "print/previewwindow.h"
#include "print/printcontroller.h"
#include "report/reportprinter.h"
#include "reports/comparisonreport.h"
#include "reports/paymentchartreport.h"
#include "reports/schedulereport.h"
#include "schedule/comparewindow.h"
#include "schedule/schedulewindow.h"
#include "services/loanterms.h"
#include "update/ui/updatewindow.h"
#include "update/updateservice.h"
#include "windows/aboutwindow.h"
#include "windows/disclaimerwindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>

using namespace tarnwick;

namespace {

const QString QmFolder = QStringLiteral(TARNWICK_QM_DIR);
const QString TsFolder = QStringLiteral(TARNWICK_TS_DIR);
const RegionalSettings US = RegionalSettings::UnitedStates();

// A text as it is compared: access-key ampersands gone, white space (line breaks, the carriage
// returns of the message texts) one blank.
QString normalised(QString s) {
    s.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    s.remove(QLatin1Char('&'));
    s.replace(QChar(1), QLatin1Char('&'));
    s.replace(QChar(0x00A0), QLatin1Char(' '));
    // An action's tool tip is its text without the dots of "Print..."
    s.remove(QStringLiteral("..."));
    s.remove(QChar(0x2026));
    return s.simplified();
}

// One language's catalogue, read from its .ts file.
class Catalogue {
public:
    bool load(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QXmlStreamReader xml(&file);
        QString source, translation, *into = nullptr;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                if (xml.name() == QLatin1String("message"))
                    source.clear(), translation.clear();
                into = xml.name() == QLatin1String("source")        ? &source
                       : xml.name() == QLatin1String("translation") ? &translation
                       : xml.name() == QLatin1String("byte")        ? into
                                                                    : nullptr;
                if (xml.name() == QLatin1String("byte") && into)
                    *into += QLatin1Char(' '); // a carriage return
            } else if (xml.isCharacters() && into) {
                *into += xml.text();
            } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                add(normalised(source), normalised(translation));
                into = nullptr;
            }
        }
        // The longest first, so that a text's own entry goes before the entries inside it.
        std::sort(plain_.begin(), plain_.end(),
                  [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
        std::sort(templates_.begin(), templates_.end(),
                  [](const Template& a, const Template& b) { return a.literal > b.literal; });
        return !xml.hasError() && !translations_.isEmpty();
    }

    // Empty when every part of text is a translation or a number, an amount, a date or a
    // name; else why not.
    QString fault(const QString& text) const {
        const QString shown = normalised(text);
        if (explained(shown, 0))
            return {};
        return sources_.contains(shown)
                   ? QStringLiteral("an English source, not translated")
                   : QStringLiteral("no catalogue has it (left: \"%1\")").arg(peeled(shown));
    }

private:
    // The text is a translation, or a fill-in text (%1) filled with such texts, or made of
    // translations with numbers and names between them.
    bool explained(const QString& text, int depth) const {
        if (isNeutral(text) || translations_.contains(text))
            return true;
        if (depth < 3)
            for (const Template& t : templates_) {
                const QRegularExpressionMatch m = t.whole.match(text);
                bool all = m.hasMatch();
                for (int i = 1; all && i <= t.fillIns; ++i)
                    all = explained(m.captured(i).trimmed(), depth + 1);
                if (all)
                    return true;
            }
        return isNeutral(peeled(text));
    }

    // What is left of text once its translations are taken out, the longest first, and its
    // fill-in texts are replaced by what they were filled with.
    QString peeled(const QString& text) const {
        QString rest = text;
        for (int pass = 0; pass < 4; ++pass) {
            const QString before = rest;
            for (const Template& t : templates_)
                for (auto m = t.inside.match(rest); m.hasMatch(); m = t.inside.match(rest)) {
                    QStringList parts;
                    for (int i = 1; i <= t.fillIns; ++i)
                        parts << m.captured(i);
                    rest.replace(m.capturedStart(), m.capturedLength(),
                                 QLatin1Char(' ') + parts.join(QStringLiteral(" | ")) +
                                     QLatin1Char(' '));
                }
            for (const auto& [translation, pattern] : plain_)
                rest.replace(pattern, QStringLiteral(" | "));
            if (rest == before)
                break;
        }
        return rest.simplified();
    }

    void add(const QString& source, const QString& translation) {
        if (translation.isEmpty())
            return;
        sources_.insert(source);
        if (translations_.contains(translation))
            return;
        translations_.insert(translation);
        static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
        const QStringList literal = translation.split(placeholder);
        if (literal.size() > 1) {
            // Only fill-in texts with words of their own: "%1 (%2)" says nothing.
            if (QString(literal.join(QString())).count(QRegularExpression(QStringLiteral("\\w"))) <
                3)
                return;
            QStringList escaped;
            for (const QString& part : literal)
                escaped << QRegularExpression::escape(part);
            const QString pattern = escaped.join(QStringLiteral("(.*?)"));
            templates_.append(
                {QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$")),
                 QRegularExpression(QStringLiteral("(?<!\\w)") + pattern +
                                    QStringLiteral("(?!\\w)")),
                 int(literal.size() - 1), int(literal.join(QString()).size())});
        } else if (translation.size() >= 3) {
            // A caption may be shown in lower case inside a sentence ("biweekly").
            plain_.append(
                {translation, QRegularExpression(QStringLiteral("(?<!\\w)") +
                                                     QRegularExpression::escape(translation) +
                                                     QStringLiteral("(?!\\w)"),
                                                 QRegularExpression::CaseInsensitiveOption)});
        }
    }

    // Nothing but digits, signs, blanks, the locale's month and day names and names.
    static bool isNeutral(QString s) {
        // The names of the program and its maker, addresses, files and folders.
        static const QRegularExpression names(
            QStringLiteral("Tarnwick|Pellandor( Software)?|https?://\\S+|www\\.\\S+|\\S+@\\S+|"
                           "\\S+\\.example\\S*|(?<!\\w)/\\S+|\\w+\\.(qhc|qch|qm|csv|pdf|ini)\\b"));
        s.remove(names);
        // A time printed with its zone.
        s.remove(QDateTime::currentDateTime().timeZoneAbbreviation());
        const QLocale locale;
        for (int month = 1; month <= 12; ++month)
            for (QLocale::FormatType f : {QLocale::LongFormat, QLocale::ShortFormat})
                s.remove(QRegularExpression(
                    QStringLiteral("(?<!\\w)%1(?!\\w)")
                        .arg(QRegularExpression::escape(locale.monthName(month, f)))));
        for (int day = 1; day <= 7; ++day)
            s.remove(QRegularExpression(
                QStringLiteral("(?<!\\w)%1(?!\\w)")
                    .arg(QRegularExpression::escape(locale.dayName(day, QLocale::LongFormat)))));
        return !s.contains(QRegularExpression(QStringLiteral("[^\\W\\d_]")));
    }

    QSet<QString> translations_;
    QSet<QString> sources_;
    struct Template {
        QRegularExpression whole, inside;
        int fillIns;
        int literal; // the length of its own text
    };
    QList<Template> templates_;
    QList<std::pair<QString, QRegularExpression>> plain_;
};

// What a window shows, each text with where it is.
struct Shown {
    QString where;
    QString text;
    // The Qt Help widget the text is in (its search fields, say): Qt's own text, from Qt's
    // own catalogue.
    QString qtOwner = {};
};

QString qtHelpOwner(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (QLatin1String(w->metaObject()->className()).startsWith(QLatin1String("QHelp")))
            return QLatin1String(w->metaObject()->className());
    return {};
}

QString nameOf(const QObject* o) {
    return QStringLiteral("%1 \"%2\"")
        .arg(QLatin1String(o->metaObject()->className()), o->objectName());
}

void addActions(QList<Shown>& out, const QString& where, const QList<QAction*>& actions) {
    for (const QAction* a : actions) {
        if (a->isSeparator())
            continue;
        const QString at = where + QStringLiteral(" > action \"%1\"").arg(a->objectName());
        out << Shown{at, a->text()} << Shown{at + QStringLiteral(" (tip)"), a->toolTip()}
            << Shown{at + QStringLiteral(" (status tip)"), a->statusTip()};
        if (a->menu())
            addActions(out, where + QStringLiteral(" > menu \"%1\"").arg(a->text()),
                       a->menu()->actions());
    }
}

QList<Shown> textsOf(QWidget* window) {
    QList<Shown> out;
    const QString name = nameOf(window);
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        const qsizetype first = out.size();
        // What Qt writes itself, from its own catalogue: a line edit's or a scroll bar's menu,
        // the calendar of a date field, the dialog buttons of a message box.
        if (w != window && w->isWindow())
            continue;
        const QString at = name + QStringLiteral(": ") + nameOf(w);
        if (w->isWindow())
            out << Shown{at + QStringLiteral(" (title)"), w->windowTitle()};
        out << Shown{at + QStringLiteral(" (tool tip)"), w->toolTip()}
            << Shown{at + QStringLiteral(" (status tip)"), w->statusTip()};
        if (auto* l = qobject_cast<QLabel*>(w))
            out << Shown{at, Qt::mightBeRichText(l->text())
                                 ? QTextDocumentFragment::fromHtml(l->text()).toPlainText()
                                 : l->text()};
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            out << Shown{at, b->text()};
        if (auto* g = qobject_cast<QGroupBox*>(w))
            out << Shown{at, g->title()};
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                out << Shown{at + QStringLiteral(" (item %1)").arg(i), c->itemText(i)};
        if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                out << Shown{at + QStringLiteral(" (tab %1)").arg(i), t->tabText(i)};
        if (auto* e = qobject_cast<QLineEdit*>(w))
            out << Shown{at + QStringLiteral(" (placeholder)"), e->placeholderText()};
        if (auto* d = qobject_cast<QDateEdit*>(w))
            out << Shown{at, d->text()};
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model())
            for (int c = 0; c < v->model()->columnCount(); ++c)
                out << Shown{at + QStringLiteral(" (header %1)").arg(c),
                             v->model()->headerData(c, Qt::Horizontal).toString()};
        if (auto* bar = qobject_cast<QMenuBar*>(w))
            addActions(out, at, bar->actions());
        else
            addActions(out, at, w->actions());
        for (qsizetype i = first; i < out.size(); ++i)
            out[i].qtOwner = qtHelpOwner(w);
    }
    return out;
}

QList<Shown> textsOf(const QList<AnsweredBox>& boxes) {
    QList<Shown> out;
    for (const AnsweredBox& b : boxes) {
        const QString at = QStringLiteral("message box \"%1\"").arg(b.text.left(40));
        out << Shown{at + QStringLiteral(" (title)"), b.title} << Shown{at, b.text}
            << Shown{at + QStringLiteral(" (detail)"), b.informativeText};
    }
    return out;
}

QList<Shown> textsOf(const QString& where, report::Report& report) {
    QPrinter letter;
    letter.setPageSize(QPageSize(QPageSize::Letter));
    const QPageLayout layout = letter.pageLayout();
    const QRectF r = layout.paintRect(QPageLayout::Point);
    auto pages = report.prepare(
        layout.fullRect(QPageLayout::Point).size() * report::UnitsPerPoint,
        QRectF(r.topLeft() * report::UnitsPerPoint, r.size() * report::UnitsPerPoint));
    QList<Shown> out;
    if (!pages) {
        out << Shown{where, QStringLiteral("<no pages>")};
        return out;
    }
    // The first page and the last: every kind of band is on one of them.
    for (std::size_t i : {std::size_t(0), pages->size() - 1})
        for (const QString& text : (*pages)[i].texts())
            out << Shown{where + QStringLiteral(", page %1").arg(i + 1), text};
    out << Shown{where + QStringLiteral(" (title)"), report.title};
    return out;
}

// The first payment on 1 February 2027, with an extra payment, so that every line says
// something.
LoanPlan loan(PaymentFrequency frequency) {
    LoanPlan q{100000, 8.75, 360};
    q.frequency = frequency;
    q.firstPayment =
        ScheduleDate{std::chrono::year(2027), std::chrono::month(2), std::chrono::day(1)};
    q.extra = 100;
    return q;
}

QStringList languages() {
    return {QStringLiteral("de"), QStringLiteral("fr")};
}

QLocale localeOf(const QString& language) {
    return language == QLatin1String("de") ? QLocale(QLocale::German, QLocale::Germany)
                                           : QLocale(QLocale::French, QLocale::France);
}

} // namespace

class TestWindowTexts : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    Catalogue catalogue_;
    QTranslator qtHelp_; // Qt Help's own catalogue, to tell its English texts

    // Every text that fails, one line each, for the failure message.
    QStringList faults(const QList<Shown>& shown) const {
        QStringList out;
        for (const Shown& s : shown) {
            QString why = catalogue_.fault(s.text);
            // Qt's own texts are Qt's catalogue's: they fail only as an English source of it.
            if (!why.isEmpty() && !s.qtOwner.isEmpty())
                why = qtHelp_.translate(s.qtOwner.toLatin1(), s.text.toUtf8()).isEmpty()
                          ? QString()
                          : QStringLiteral("Qt's own text, left in English");
            if (!why.isEmpty())
                out << QStringLiteral("%1: \"%2\": %3").arg(s.where, s.text, why);
        }
        out.removeDuplicates();
        return out;
    }

    void startLanguage(const QString& language) {
        QVERIFY(catalogue_.load(TsFolder + QStringLiteral("/tarnwick_%1.ts").arg(language)));
        QVERIFY(qtHelp_.load(QLocale(language), QStringLiteral("qt_help"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QCOMPARE(InstallTranslations(*qApp, QLocale(language), {QmFolder}), language);
        // A user of that language: dates and month names in its forms too.
        QLocale::setDefault(localeOf(language));
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void cleanup() {
        qDeleteAll(qApp->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly));
        QLocale::setDefault(QLocale::c());
        catalogue_ = Catalogue();
    }

    // The checker itself: what it lets pass and what it finds, in German.
    void checkerTellsTranslatedFromEnglish_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        QTest::newRow("a translation") << "Zahlungsplan" << true;
        QTest::newRow("its access key") << "&Kopieren" << true;
        QTest::newRow("filled in") << "Zahlungsplan - $100,000.00 zu 8.750%" << true;
        QTest::newRow("counts") << "360 Monate (30 Jahre)" << true;
        QTest::newRow("a date") << "Montag, 1. Februar 2027" << true;
        QTest::newRow("an amount") << "$1,234.56" << true;
        QTest::newRow("the program's name") << "Tarnwick, 1.6.08" << true;
        QTest::newRow("English source") << "Payment Schedule" << false;
        QTest::newRow("English filled in") << "360 months (30 years)" << false;
        QTest::newRow("English inside German") << "Zahlungsplan - Monthly zu 8.750%" << false;
        QTest::newRow("an English month") << "1. February 2027" << false;
        QTest::newRow("nowhere") << "Frobnicate" << false;
    }
    void checkerTellsTranslatedFromEnglish() {
        QFETCH(QString, text);
        QFETCH(bool, passes);
        startLanguage(QStringLiteral("de"));
        QCOMPARE(catalogue_.fault(text).isEmpty(), passes);
    }

    void mainWindowAndItsBoxes_data() {
        QTest::addColumn<QString>("language");
        for (const QString& l : languages())
            QTest::newRow(qPrintable(l)) << l;
    }
    void mainWindowAndItsBoxes() {
        QFETCH(QString, language);
        startLanguage(language);
        std::unique_ptr<MainWindow> w;
        test::openMainWindow(w, test::mainWindowOptions(dir_));
        QList<Shown> shown = textsOf(w.get());
        // A rate of -1300 % has no payment: the math error's box.
        BoxAnswerer boxes;
        auto* rate = w->findChild<QLineEdit*>(QStringLiteral("rateField"));
        QVERIFY(rate);
        test::typeIntoField(rate, QStringLiteral("-1300"));
        QTRY_COMPARE(boxes.boxes.size(), 1);
        // A cell without a schedule (no months): the schedule window's box instead of it.
        QVERIFY(!ScheduleWindow::open(LoanPlan{100000, 8.75, 0}, US, w.get()));
        QTRY_COMPARE(boxes.boxes.size(), 2);
        shown << textsOf(boxes.boxes);
        const QStringList f = faults(shown);
        QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));
    }

    void scheduleWindow_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("frequency");
        for (const QString& l : languages())
            for (PaymentFrequency f : AllPaymentFrequencies)
                QTest::newRow(qPrintable(QStringLiteral("%1, frequency %2").arg(l).arg(int(f))))
                    << l << int(f);
    }
    void scheduleWindow() {
        QFETCH(QString, language);
        QFETCH(int, frequency);
        startLanguage(language);
        ScheduleWindow window(loan(PaymentFrequency(frequency)), US);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QList<Shown> shown = textsOf(&window);
        window.setByYear(true);
        for (const Shown& s : textsOf(&window))
            if (s.where.contains(QLatin1String("(header")))
                shown << Shown{s.where + QStringLiteral(", by year"), s.text};
        // The printed schedule.
        const SchedulePrintout printout = window.printout();
        ScheduleReport printed;
        printed.setData(printout);
        shown << textsOf(QStringLiteral("printed schedule"), printed.report());
        const QStringList f = faults(shown);
        QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));
    }

    // The Compare Loans window over two schedule windows, one with points and another
    // frequency, its access keys and its printed page.
    void compareWindow_data() { mainWindowAndItsBoxes_data(); }
    void compareWindow() {
        QFETCH(QString, language);
        startLanguage(language);
        QWidget owner;
        owner.show();
        LoanPlan withPoints = loan(PaymentFrequency::Biweekly);
        withPoints.points = 1;
        withPoints.fees = 500;
        ScheduleWindow::open(loan(PaymentFrequency::Monthly), US, &owner);
        ScheduleWindow::open(withPoints, US, &owner);
        CompareWindow* window = CompareWindow::open(&owner, {US, {}, {}, {}, {}});
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QList<Shown> shown = textsOf(window);
        ComparisonReport printed;
        printed.setData(window->printout());
        shown << textsOf(QStringLiteral("printed comparison"), printed.report());
        const QStringList f = faults(shown);
        QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));
        QMap<QString, QStringList> keys;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            const QString key =
                QKeySequence::mnemonic(b->text()).toString(QKeySequence::PortableText).toLower();
            if (!key.isEmpty())
                keys[key] << b->text();
        }
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            QVERIFY2(it.value().size() == 1, qPrintable(it.value().join(QStringLiteral(", "))));
        QCOMPARE(keys.size(), 4);
    }

    // No two of the schedule window's access keys are the same letter, and each button has
    // one, in every language.
    void scheduleWindowAccessKeys_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QString();
        for (const QString& l : languages())
            QTest::newRow(qPrintable(l)) << l;
    }
    void scheduleWindowAccessKeys() {
        QFETCH(QString, language);
        if (!language.isEmpty())
            startLanguage(language);
        ScheduleWindow window(loan(PaymentFrequency::Monthly), US);
        QMap<QString, QStringList> keys; // the letter, and who has it
        const auto keyOf = [](const QString& text) {
            return QKeySequence::mnemonic(text).toString(QKeySequence::PortableText).toLower();
        };
        for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
            const QString key = keyOf(b->text());
            if (qobject_cast<QToolButton*>(b))
                QVERIFY2(!key.isEmpty(), qPrintable(b->objectName() + ": " + b->text()));
            if (!key.isEmpty())
                keys[key] << b->text();
        }
        for (QLabel* l : window.findChildren<QLabel*>())
            if (l->buddy() && !keyOf(l->text()).isEmpty())
                keys[keyOf(l->text())] << l->text();
        QVERIFY(!keys.isEmpty());
        QStringList clashes;
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            if (it.value().size() > 1)
                clashes << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
        QCOMPARE(window.findChildren<QToolButton*>().size(), 7);
    }

    // The main window's access keys - its menus and the captions of its fields - are each a
    // letter of their own, in every language.
    void mainWindowAccessKeys_data() { scheduleWindowAccessKeys_data(); }
    void mainWindowAccessKeys() {
        QFETCH(QString, language);
        if (!language.isEmpty())
            startLanguage(language);
        std::unique_ptr<MainWindow> w;
        test::openMainWindow(w, test::mainWindowOptions(dir_), test::WaitFor::Exposed);
        QMap<QString, QStringList> keys; // the letter, and who has it
        const auto keyOf = [](const QString& text) {
            return QKeySequence::mnemonic(text).toString(QKeySequence::PortableText).toLower();
        };
        for (QAction* menu : w->menuBar()->actions())
            if (!keyOf(menu->text()).isEmpty())
                keys[keyOf(menu->text())] << menu->text();
        int captions = 0;
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->buddy() && !keyOf(l->text()).isEmpty()) {
                keys[keyOf(l->text())] << l->text();
                ++captions;
            }
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (!keyOf(b->text()).isEmpty())
                keys[keyOf(b->text())] << b->text();
        QVERIFY(captions > 0);
        QStringList clashes;
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            if (it.value().size() > 1)
                clashes << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }

    void printedChartAndPreview_data() { mainWindowAndItsBoxes_data(); }
    void printedChartAndPreview() {
        QFETCH(QString, language);
        startLanguage(language);
        PaymentChartData chart;
        chart.mode = CalcMode::Payment;
        chart.fields = {100000, 8.75, 360, 786.7};
        chart.regional = US;
        chart.compounding = Compounding::SemiAnnually; // so that the chart says so
        chart.table = BuildSpreadTable(SpreadRequest{chart.mode, chart.fields, TermMonths(360, US),
                                                     1000, 0.5, 75, chart.compounding},
                                       US);
        PaymentChartReport report;
        report.setData(chart);
        QList<Shown> shown = textsOf(QStringLiteral("printed chart"), report.report());

        QPrinter& printer = report::sharedPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString());
        QWidget owner;
        PrintController controller(&owner);
        bool walked = false;
        QTimer walk;
        connect(&walk, &QTimer::timeout, this, [&] {
            auto* preview = qobject_cast<PreviewWindow*>(QApplication::activeModalWidget());
            if (!preview || !preview->isVisible())
                return;
            walk.stop();
            shown << textsOf(preview);
            walked = true;
            preview->reject();
        });
        walk.start(5);
        QVERIFY(controller.preview(chart));
        QVERIFY(walked);
        const QStringList f = faults(shown);
        QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));
    }

    void helpUpdateAboutDisclaimer_data() { mainWindowAndItsBoxes_data(); }
    void helpUpdateAboutDisclaimer() {
        QFETCH(QString, language);
        startLanguage(language);
        QList<Shown> shown;
        QTemporaryDir cache;
        HelpClient help({QStringLiteral(TARNWICK_HELP_DIR)});
        help.setCacheFolder(cache.path());
        help.showContents();
        QVERIFY(help.window());
        QVERIFY(QTest::qWaitForWindowExposed(help.window()));
        shown << textsOf(help.window());
        {
            // A help that is not there: the box that says so.
            QTemporaryDir empty;
            BoxAnswerer boxes;
            HelpClient missing({empty.path()});
            missing.showContents();
            QTRY_COMPARE(boxes.boxes.size(), 1);
            shown << textsOf(boxes.boxes);
        }
        update::UpdateService service;
        update::UpdateWindow center(service); // not shown: it would ask the server
        shown << textsOf(&center);
        AboutWindow about{WebLinks()};
        shown << textsOf(&about);
        DisclaimerWindow disclaimer;
        shown << textsOf(&disclaimer);
        const QStringList f = faults(shown);
        QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));
    }

    // The about picture's cells and the schedule's first payment in the user's formats.
    void aboutPictureAndFirstPaymentInTheLocalesForms_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("loan");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("firstPayment");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "$100,000"
                               << "8.25%"
                               << "Monday, February 1, 2027";
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany)
                               << QString::fromUtf8("100.000\u00a0€") << "8,25%"
                               << "Montag, 1. Februar 2027";
        QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France)
                               << QString::fromUtf8("100\u202f000\u00a0€") << "8,25%"
                               << QString::fromUtf8("lundi 1 février 2027");
    }
    void aboutPictureAndFirstPaymentInTheLocalesForms() {
        QFETCH(QLocale, locale);
        QFETCH(QString, loan);
        QFETCH(QString, rate);
        QFETCH(QString, firstPayment);
        QLocale::setDefault(locale);
        AboutWindow about{WebLinks()};
        auto* cell = about.findChild<QLabel*>(QStringLiteral("pictureLoan"));
        QVERIFY(cell);
        QCOMPARE(cell->text(), loan);
        QCOMPARE(about.findChildren<QLabel*>(QStringLiteral("pictureRate")).value(0)->text(), rate);
        ScheduleWindow window(::loan(PaymentFrequency::Monthly), US);
        QCOMPARE(window.findChild<QDateEdit*>(QStringLiteral("firstPaymentField"))->text(),
                 firstPayment);
        // The printed schedule says the same.
        const SchedulePrintout printout = window.printout();
        QCOMPARE(LoanTermValue(LoanTermTexts(printout.schedule, printout.regional),
                               LoanTerm::FirstPayment),
                 firstPayment);
    }
};

int main(int argc, char** argv) {
    TarnwickApplication app(argc, argv);
    TestWindowTexts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowtexts.moc"
