// SPDX-License-Identifier: GPL-3.0-or-later
// The main window without its modules: every command that needs one says which file is
// missing and where it was looked for, and the program goes on; once the module is there, the
// next command loads it, and only it. A process of its own: a loaded module stays loaded.

#include "app/application.h"
#include "app/mainwindow.h"
#include "app/moduleloader.h"
#include "boxanswerer.h"
#include "mainwindowfixture.h"
#include "platform/currencyedit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace tarnwick;

namespace {

// The libraries mapped into this process whose file names contain one of names.
QStringList loaded(const QStringList& names) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no /proc/self/maps>")};
    const QString text = QString::fromLatin1(maps.readAll());
    QStringList found;
    for (const QString& name : names)
        if (text.contains(name))
            found << name;
    return found;
}

const QStringList OtherModulesLibraries{
    QStringLiteral("libQt6Help"), QStringLiteral("libQt6PrintSupport"),
    QStringLiteral("libQt6Network"), QStringLiteral("libsodium")};

QWidget* visibleWindowOf(const char* className) {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (qstrcmp(t->metaObject()->className(), className) == 0 && t->isVisible())
            return t;
    return nullptr;
}

} // namespace

class TestModuleLoader : public QObject {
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
        const QDir modules(QString::fromLocal8Bit(moduleDir_));
        QVERIFY(QFile::exists(modules.filePath(ExtrasFileName())));
        QVERIFY(QFile::exists(modules.filePath(ScheduleModuleFileName())));
        qputenv("TARNWICK_PLUGIN_PATH", QFile::encodeName(empty_.path()));
    }
    void cleanup() { w_.reset(); }

    void eachCommandSaysWhatIsMissing_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("module");
        const QString extras = QStringLiteral("libtarnwick-extras.so");
        QTest::newRow("help") << "helpContentsAction" << extras;
        QTest::newRow("help index") << "helpSearchAction" << extras;
        QTest::newRow("print") << "printAction" << extras;
        QTest::newRow("printer setup") << "printerSetupAction" << extras;
        QTest::newRow("update center") << "updateAction" << extras;
        QTest::newRow("payment schedule")
            << "scheduleAction" << QStringLiteral("libtarnwick-schedule.so");
    }
    void eachCommandSaysWhatIsMissing() {
        QFETCH(QString, command);
        QFETCH(QString, module);
        open();
        QVERIFY(action("printAction")->isEnabled());
        BoxAnswerer boxes;
        QAction* a = action(qPrintable(command));
        QVERIFY(a);
        a->trigger();
        QTRY_COMPARE(boxes.boxes.size(), 1);
        const QString text = boxes.boxes.first().text;
        QVERIFY2(text.contains(
                     QStringLiteral("A part of Tarnwick, %1, could not be loaded.").arg(module)),
                 qPrintable(text));
        // Every folder searched: beside the program, the installed folder and the variable's.
        QVERIFY2(text.contains(QCoreApplication::applicationDirPath()), qPrintable(text));
        QVERIFY2(text.contains(empty_.path()), qPrintable(text));
        const QStringList folders = ModuleSearchFolders(QCoreApplication::applicationDirPath());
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

    // With the schedule module and without the other, a schedule opens and its Print says which
    // file is missing; the window stays open.
    void printingAScheduleWithoutTheExtrasSaysWhatIsMissing() {
        QTemporaryDir scheduleOnly;
        QVERIFY(
            QFile::copy(QDir(QString::fromLocal8Bit(moduleDir_)).filePath(ScheduleModuleFileName()),
                        scheduleOnly.filePath(ScheduleModuleFileName())));
        qputenv("TARNWICK_PLUGIN_PATH", QFile::encodeName(scheduleOnly.path()));
        open();
        BoxAnswerer boxes;
        action("scheduleAction")->trigger();
        QWidget* schedule = nullptr;
        QTRY_VERIFY((schedule = visibleWindowOf("tarnwick::ScheduleWindow")) != nullptr);
        QVERIFY(boxes.boxes.isEmpty());
        schedule->activateWindow();
        QTRY_VERIFY(schedule->isActiveWindow());
        QTest::keySequence(schedule, QKeySequence::Print);
        QTRY_COMPARE(boxes.boxes.size(), 1);
        const QString text = boxes.boxes.first().text;
        QVERIFY2(text.contains(QStringLiteral("A part of Tarnwick, libtarnwick-extras.so, could "
                                              "not be loaded.")),
                 qPrintable(text));
        QVERIFY2(text.contains(scheduleOnly.path()), qPrintable(text));
        QVERIFY(schedule->isVisible());
        schedule->close();
        qputenv("TARNWICK_PLUGIN_PATH", QFile::encodeName(empty_.path()));
    }

    // A module put in place later is loaded by the next command. A schedule window has loaded
    // the schedule module and Qt Charts, nothing of the help, printing or the network; its
    // Print loads those then, and shows the schedule in the preview.
    void theNextCommandLoadsAModuleFoundLater() {
        open();
        qputenv("TARNWICK_PLUGIN_PATH", moduleDir_);
        BoxAnswerer boxes;
        action("scheduleAction")->trigger();
        QWidget* schedule = nullptr;
        QTRY_VERIFY((schedule = visibleWindowOf("tarnwick::ScheduleWindow")) != nullptr);
        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(
            loaded({QStringLiteral("libQt6Charts"), QStringLiteral("libtarnwick-schedule")}),
            QStringList({QStringLiteral("libQt6Charts"), QStringLiteral("libtarnwick-schedule")}));
        const QStringList others =
            QStringList(OtherModulesLibraries)
            << QDir(QString::fromLocal8Bit(moduleDir_)).filePath(ExtrasFileName());
        QCOMPARE(loaded(others).join(QLatin1Char(' ')), QString());

        QString pages;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            QWidget* preview = QApplication::activeModalWidget();
            if (!preview ||
                qstrcmp(preview->metaObject()->className(), "tarnwick::PreviewWindow") != 0 ||
                !preview->isVisible())
                return;
            poll.stop();
            if (auto* label = preview->findChild<QLabel*>(QStringLiteral("pageLabel")))
                pages = label->text();
            preview->close();
        });
        poll.start(20);
        schedule->activateWindow();
        QTRY_VERIFY(schedule->isActiveWindow());
        QTest::keySequence(schedule, QKeySequence::Print);
        QTRY_VERIFY2(!pages.isEmpty(), "the schedule's preview was shown");
        // 360 rows, not the chart's one page: 7 on Letter, 8 on A4.
        const int of = pages.section(QLatin1Char(' '), -1).toInt();
        QVERIFY2(pages.startsWith(QStringLiteral("Page 1 of ")) && of >= 7 && of <= 8,
                 qPrintable(pages));
        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(loaded(others), others);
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
    TestModuleLoader test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_moduleloader.moc"
