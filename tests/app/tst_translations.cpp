// SPDX-License-Identifier: GPL-3.0-or-later
// The program in German and French: the translations that start-up loads for a language, the
// main window's menus, hints and message boxes in German, Qt's own dialogs in the same
// language, and English whenever no translation is found.

#include "app/application.h"
#include "app/mainwindow.h"
#include "app/translations.h"
#include "boxanswerer.h"
#include "calc/messagetexts.h"
#include "calc/modes.h"
#include "calc/spread.h"
#include "mainwindowfixture.h"
#include "platform/flatbutton.h"
#include "platform/spreadgrid.h"
#include "windows/aboutwindow.h"
#include "windows/disclaimerwindow.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace tarnwick;

namespace {

const QString QmFolder = QStringLiteral(TARNWICK_QM_DIR);

QList<QTranslator*> installed() {
    return qApp->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly);
}

QStringList menuTitles(const QMenuBar* bar) {
    QStringList titles;
    for (QAction* a : bar->actions())
        titles << a->text();
    return titles;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> w_;

    QList<QUrl> opened_; // what the window would hand to the desktop

    MainWindow& open() { return test::openMainWindow(w_, test::mainWindowOptions(dir_, &opened_)); }

    template <class T> T* find(const char* name) const {
        T* child = w_->findChild<T*>(QLatin1String(name));
        if (!child)
            qFatal("no %s in the main window", name);
        return child;
    }

private slots:
    void cleanup() {
        w_.reset();
        qDeleteAll(installed()); // a translator removes itself from the application
    }

    void languageFound_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("withFiles");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("fileMenu");
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << true << "de"
                               << "&Datei";
        QTest::newRow("de_AT, no Austrian file")
            << QLocale(QLocale::German, QLocale::Austria) << true << "de"
            << "&Datei";
        QTest::newRow("fr_CA") << QLocale(QLocale::French, QLocale::Canada) << true << "fr"
                               << "&Fichier";
        QTest::newRow("es_ES, not translated")
            << QLocale(QLocale::Spanish, QLocale::Spain) << true << ""
            << "&File";
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << true << ""
                               << "&File";
        QTest::newRow("de_DE, .qm missing")
            << QLocale(QLocale::German, QLocale::Germany) << false << ""
            << "&File";
    }
    void languageFound() {
        QFETCH(QLocale, locale);
        QFETCH(bool, withFiles);
        QFETCH(QString, language);
        QFETCH(QString, fileMenu);
        QTemporaryDir empty;
        // The first folder lacks the files: the next one is tried.
        const QStringList folders{empty.path(), withFiles ? QmFolder : empty.path()};
        QCOMPARE(InstallTranslations(*qApp, locale, folders), language);
        // No translation of the program: nothing installed, Qt's dialogs stay English too.
        QCOMPARE(installed().isEmpty(), language.isEmpty());
        open();
        QCOMPARE(menuTitles(w_->menuBar()).value(0), fileMenu);
    }

    void germanMainWindow() {
        QCOMPARE(InstallTranslations(*qApp, QLocale(QLocale::German), {QmFolder}),
                 QStringLiteral("de"));
        open();
        QCOMPARE(find<QLabel>("statusLabel")->text(),
                 QStringLiteral(" Willkommen bei Tarnwick von Pellandor Software!"));
        QCOMPARE(menuTitles(w_->menuBar()),
                 (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Internet"),
                              QStringLiteral("&Hilfe")}));
        QStringList fileItems;
        for (QAction* a : w_->menuBar()->actions().value(0)->menu()->actions())
            if (!a->isSeparator())
                fileItems << a->text();
        QCOMPARE(
            fileItems,
            (QStringList{QStringLiteral("Darlehen ö&ffnen…"),
                         QStringLiteral("&Zuletzt geöffnete Darlehen"),
                         QStringLiteral("Drucker ein&richten..."), QStringLiteral("&Drucken"),
                         QStringLiteral("Tabelle &exportieren..."),
                         QStringLiteral("Darlehen &vergleichen..."), QStringLiteral("&Beenden")}));
        // Hints: the field's status tip, the toolbar button's hint and what a screen reader
        // hears, and the grid's hint with the mode's name.
        QCOMPARE(find<QLineEdit>("loanField")->statusTip(),
                 QStringLiteral(" Geben Sie den Darlehensbetrag ein"));
        FlatButton* print = find<FlatButton>("printButton");
        QCOMPARE(print->hint(), QStringLiteral(" Drucken ..."));
        QCOMPARE(QAccessible::queryAccessibleInterface(print)->text(QAccessible::Name),
                 QStringLiteral("Drucken"));
        // The grid names what it shows once the mouse is over it.
        auto* grid = find<SpreadGrid>("spreadGrid");
        QTest::mouseMove(grid->viewport(), QPoint(100, 100));
        QTest::mouseMove(grid->viewport(), QPoint(110, 105));
        QTRY_COMPARE(grid->hint(), QStringLiteral(" Die Tabelle zeigt Monatsraten"));
        QCOMPARE(find<QLabel>("topRowLabel")->text(), QStringLiteral("Betrag"));
        // The numbers keep the regional conventions they were given.
        QCOMPARE(grid->cell(4, 6), QStringLiteral(" $786.70"));
        QCOMPARE(grid->cell(0, 0), QStringLiteral(" Betrag / Zins"));

        // A rate of -1300 % has no payment: the math error's box, in German.
        BoxAnswerer boxes;
        test::typeIntoField(find<QLineEdit>("rateField"), QStringLiteral("-1300"));
        QTRY_COMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes[0].title, QStringLiteral("Information"));
        QCOMPARE(boxes.boxes[0].text,
                 QStringLiteral("Mit den eingegebenen Werten lassen sich\nkeine gültigen "
                                "Ergebnisse berechnen.\n\nBitte versuchen Sie es mit sinnvollen "
                                "Werten erneut."));
    }

    // The longer German and French texts still fit the fixed places of the main window, the
    // disclaimer and the about window: no radio button or caption is cut, no wrapped text runs out
    // of its box.
    void textsFitTheirPlaces_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("en") << QLocale(QLocale::English);
        QTest::newRow("de") << QLocale(QLocale::German);
        QTest::newRow("fr") << QLocale(QLocale::French);
    }
    void textsFitTheirPlaces() {
        QFETCH(QLocale, locale);
        InstallTranslations(*qApp, locale, {QmFolder});
        open();
        auto* panel = find<QWidget>("inputPanel");
        for (QRadioButton* b : panel->findChildren<QRadioButton*>())
            QVERIFY2(b->sizeHint().width() <= b->width(), qPrintable(b->text()));
        for (QLabel* l : panel->findChildren<QLabel*>())
            QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(l->text()));
        // The compounding on the strip above the panel: its caption and its longest item.
        auto* compounding = find<QWidget>("compoundingChoice");
        for (QLabel* l : compounding->findChildren<QLabel*>())
            QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(l->text()));
        for (QComboBox* c : compounding->findChildren<QComboBox*>())
            QVERIFY2(c->sizeHint().width() <= c->width(), qPrintable(c->itemText(0)));
        DisclaimerWindow disclaimer;
        AboutWindow about{WebLinks()};
        for (QWidget* window : {static_cast<QWidget*>(&disclaimer), static_cast<QWidget*>(&about)})
            for (QLabel* l : window->findChildren<QLabel*>())
                QVERIFY2(l->wordWrap() ? l->heightForWidth(l->width()) <= l->height()
                                       : l->sizeHint().width() <= l->width(),
                         qPrintable(l->text()));
    }

    // The printed chart's note is two lines of 8 point Arial, 41 to 765 in 1/96 inch.
    void chartNoteFitsThePage_data() { textsFitTheirPlaces_data(); }
    void chartNoteFitsThePage() {
        QFETCH(QLocale, locale);
        InstallTranslations(*qApp, locale, {QmFolder});
        QFont arial(QStringLiteral("Arial"));
        arial.setStyleHint(QFont::SansSerif);
        arial.setPixelSize(qRound(8 * 96.0 / 72)); // 8 pt at 96 dots an inch
        const QFontMetricsF metrics(arial);
        for (const char* english :
             {"NOTE:  While effort was made to ensure the accuracy of these calculations, there "
              "is NO WARRANTY, expressed or implied, for the accuracy or the",
              "applicability of this information to your particular financial situation.  Please "
              "consult your own qualified advisor before making any financial decisions."}) {
            const QString line =
                QCoreApplication::translate("tarnwick::report::ReportTexts", english);
            QVERIFY2(metrics.horizontalAdvance(line) <= 765 - 41, qPrintable(line));
        }
    }

    // Qt's own texts follow the program's language: a standard button of a message box.
    void qtDialogsSpeakTheSameLanguage_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("de") << QLocale(QLocale::German) << "&Abbrechen";
        QTest::newRow("fr") << QLocale(QLocale::French) << "&Annuler";
        QTest::newRow("es, not translated") << QLocale(QLocale::Spanish) << "&Cancel";
    }
    void qtDialogsSpeakTheSameLanguage() {
        QFETCH(QLocale, locale);
        QFETCH(QString, cancel);
        InstallTranslations(*qApp, locale, {QmFolder});
        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("t"),
                        QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')),
                 QString(cancel).remove(QLatin1Char('&')));
    }

    // Every text of the loan library that a window shows has an entry in both translations:
    // the list that lupdate reads agrees with the library's tables.
    void everyLibraryTextIsTranslated_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << "de";
        QTest::newRow("fr") << "fr";
    }
    void everyLibraryTextIsTranslated() {
        QFETCH(QString, language);
        QTranslator t;
        QVERIFY(
            t.load(QLocale(language), QStringLiteral("tarnwick"), QStringLiteral("_"), QmFolder));
        const auto has = [&](const char* context, std::string_view text) {
            const std::string s(text);
            if (t.translate(context, s.c_str()).isEmpty())
                qWarning("%s: no translation of \"%s\"", context, s.c_str());
            return !t.translate(context, s.c_str()).isEmpty();
        };
        int missing = 0;
        for (std::string_view m : {ZeroTermMessage, MathErrorMessage, UnidentifiedErrorMessage})
            missing += !has("tarnwick::CalcTexts", m);
        for (CalcMode mode : AllModes) {
            const ModeInfo* m = ModeInfoFor(mode);
            for (std::string_view text : {m->caption, m->corner, m->solvedName, m->chartTitle})
                missing += !has("tarnwick::CalcTexts", text);
        }
        for (Variable v : {Variable::Loan, Variable::Rate, Variable::Term, Variable::Payment})
            missing += !has("tarnwick::CalcTexts", VariableCaption(v));
        for (Step s : {Step::Loan, Step::Rate, Step::Payment})
            missing += !has("tarnwick::CalcTexts", StepCaption(s));
        for (const StepChoice& s : RateSteps)
            missing += !has("tarnwick::CalcTexts", s.caption);
        QCOMPARE(missing, 0);
    }
};

int main(int argc, char** argv) {
    TarnwickApplication app(argc, argv);
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
