// SPDX-License-Identifier: GPL-3.0-or-later
// The main window without its extras module: every command that needs it says which file is
// missing and where it was looked for, and the program goes on; once the module is there, the
// next command loads it. A process of its own: a loaded module stays loaded.

#include "app/application.h"
#include "app/extrasloader.h"
#include "app/mainwindow.h"
#include "boxanswerer.h"
#include "mainwindowfixture.h"
#include "platform/currencyedit.h"

#include <QAction>
#include <QDir>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace tarnwick;

class TestExtrasLoader : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;   // the settings file
    QTemporaryDir empty_; // a plugin folder without the module
    QByteArray moduleDir_ = qgetenv("TARNWICK_PLUGIN_PATH");
    std::unique_ptr<MainWindow> w_;

    MainWindow& open() {
        MainWindowOptions o = test::mainWindowOptions(dir_);
        o.helpFolders = {dir_.path()};
        return test::openMainWindow(w_, o);
    }
    QAction* action(const char* name) const { return w_->findChild<QAction*>(QLatin1String(name)); }

private slots:
    void initTestCase() {
        QVERIFY2(!moduleDir_.isEmpty(), "TARNWICK_PLUGIN_PATH names the built module's folder");
        QVERIFY(QFile::exists(QDir(QString::fromLocal8Bit(moduleDir_)).filePath(ExtrasFileName())));
        qputenv("TARNWICK_PLUGIN_PATH", QFile::encodeName(empty_.path()));
    }
    void cleanup() { w_.reset(); }

    void eachCommandSaysWhatIsMissing_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("help") << "helpContentsAction";
        QTest::newRow("help index") << "helpSearchAction";
        QTest::newRow("print") << "printAction";
        QTest::newRow("printer setup") << "printerSetupAction";
        QTest::newRow("update center") << "updateAction";
        QTest::newRow("payment schedule") << "scheduleAction";
    }
    void eachCommandSaysWhatIsMissing() {
        QFETCH(QString, command);
        open();
        QVERIFY(action("printAction")->isEnabled());
        BoxAnswerer boxes;
        QAction* a = action(qPrintable(command));
        QVERIFY(a);
        a->trigger();
        QTRY_COMPARE(boxes.boxes.size(), 1);
        const QString text = boxes.boxes.first().text;
        QVERIFY2(text.contains(QStringLiteral("libtarnwick-extras.so")), qPrintable(text));
        // Every folder searched: beside the program, the installed folder and the variable's.
        QVERIFY2(text.contains(QCoreApplication::applicationDirPath()), qPrintable(text));
        QVERIFY2(text.contains(empty_.path()), qPrintable(text));
        const QStringList folders = ExtrasSearchFolders(QCoreApplication::applicationDirPath());
        QCOMPARE(folders.size(), 3);
        for (const QString& folder : folders)
            QVERIFY2(text.contains(folder), qPrintable(folder));
        // Nothing else went wrong: the spread and its commands stay as they were.
        QVERIFY(w_->hasSpread());
        QVERIFY(action("printAction")->isEnabled());
        const QWidgetList windows = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(windows.begin(), windows.end(),
                               [](const QWidget* t) { return t->isVisible(); }),
                 1);
    }

    // Another Qt plugin under the module's name loads well but is not the module: the report
    // says so, not the loader's "Unknown error".
    void anotherPluginIsNotTheModule() {
        const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                           QStringLiteral("/imageformats"));
        const QStringList found = plugins.entryList({QStringLiteral("*.so")}, QDir::Files);
        QVERIFY2(!found.isEmpty(), qPrintable(plugins.path()));
        QTemporaryDir impostor;
        const QString path = impostor.filePath(ExtrasFileName());
        QVERIFY(QFile::copy(plugins.filePath(found.first()), path));
        qputenv("TARNWICK_PLUGIN_PATH", QFile::encodeName(impostor.path()));
        open();
        BoxAnswerer boxes;
        action("helpContentsAction")->trigger();
        QTRY_COMPARE(boxes.boxes.size(), 1);
        const QString text = boxes.boxes.first().text;
        QVERIFY2(text.contains(path + QStringLiteral(" is not Tarnwick's module.")),
                 qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Unknown error")), qPrintable(text));
        QVERIFY(w_->hasSpread());
        qputenv("TARNWICK_PLUGIN_PATH", QFile::encodeName(empty_.path()));
    }

    // A module put in place later is loaded by the next command.
    void theNextCommandLoadsAModuleFoundLater() {
        open();
        qputenv("TARNWICK_PLUGIN_PATH", moduleDir_);
        BoxAnswerer boxes;
        action("scheduleAction")->trigger();
        QWidget* schedule = nullptr;
        QTRY_VERIFY((schedule = [] {
                        for (QWidget* t : QApplication::topLevelWidgets())
                            if (qstrcmp(t->metaObject()->className(), "tarnwick::ScheduleWindow") ==
                                    0 &&
                                t->isVisible())
                                return t;
                        return static_cast<QWidget*>(nullptr);
                    }()) != nullptr);
        QVERIFY(boxes.boxes.isEmpty());
        schedule->close();
    }

    // The module's windows are built from the program's own classes of the shared code, not
    // from copies of them: a field of the schedule window is found by its type.
    void theModuleSharesTheProgramsClasses() {
        open();
        qputenv("TARNWICK_PLUGIN_PATH", moduleDir_);
        BoxAnswerer boxes;
        action("scheduleAction")->trigger();
        QLineEdit* extra = nullptr;
        QTRY_VERIFY((extra = [] {
                        for (QWidget* t : QApplication::topLevelWidgets())
                            if (auto* field =
                                    t->findChild<QLineEdit*>(QStringLiteral("extraPaymentField"));
                                field && t->isVisible())
                                return field;
                        return static_cast<QLineEdit*>(nullptr);
                    }()) != nullptr);
        QVERIFY(boxes.boxes.isEmpty());
        QWidget* schedule = extra->window();
        QCOMPARE(extra->metaObject(), &CurrencyEdit::staticMetaObject);
        QCOMPARE(qobject_cast<CurrencyEdit*>(extra), extra);
        QCOMPARE(schedule->findChild<CurrencyEdit*>(), extra);
        schedule->close();
    }
};

int main(int argc, char** argv) {
    TarnwickApplication app(argc, argv);
    TestExtrasLoader test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_extrasloader.moc"
