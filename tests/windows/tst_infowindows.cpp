// SPDX-License-Identifier: GPL-3.0-or-later
// The about and disclaimer windows: their texts and places, how they close (mouse, keys and
// an assistive tool), the home page link, and how they open centred over a main window as a
// fresh instance each time.

#include "platform/contrast.h"
#include "platform/flatbutton.h"
#include "platform/linklabel.h"
#include "platform/weblinks.h"
#include "windows/aboutwindow.h"
#include "windows/disclaimerwindow.h"
#include "windows/modalwindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace tarnwick;

namespace {

// Runs whileOpen on the first modal window that opens, from inside its event loop.
void onModal(std::function<void(QDialog*)> whileOpen) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, whileOpen] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        whileOpen(dialog);
    });
    timer->start();
}

WebLinks recordingLinks(QList<QUrl>* opened) {
    return WebLinks(InternetSettings::defaults(), [opened](const QUrl& url) { *opened << url; });
}

} // namespace

class TestInfoWindows : public QObject {
    Q_OBJECT

private slots:
    void aboutWindowTexts() {
        AboutWindow about(WebLinks{});
        QCOMPARE(about.windowTitle(), QStringLiteral("About Tarnwick, 1.6.08"));
        QCOMPARE(about.size(), QSize(332, 306));
        QCOMPARE(about.minimumSize(), about.maximumSize());
        QVERIFY(!about.windowFlags().testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!about.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
        QCOMPARE(about.findChild<QLabel*>("makerLabel")->text(),
                 QStringLiteral("Pellandor Software creates award-winning financial calculators "
                                "for consumers, professionals and corporations in the banking, "
                                "real estate, mortgage and financial services industries."));
        auto* visit = about.findChild<QLabel*>("visitLabel");
        QCOMPARE(visit->text(), QStringLiteral("Visit Pellandor' website at:"));
        QVERIFY(visit->alignment().testFlag(Qt::AlignRight));
        auto* link = about.findChild<LinkLabel*>("homePageLink");
        QCOMPARE(link->text(), QStringLiteral("www.pellandor.example"));
        QCOMPARE(link->toolTip(),
                 QStringLiteral(" Click to visit Pellandor Software's website ..."));
        QVERIFY(link->font().underline());
        // At its place, and as wide as its whole address, which may be longer than planned.
        QCOMPARE(link->pos(), QPoint(180, 245));
        QVERIFY(link->width() >= 107);
        QVERIFY(link->width() >= link->fontMetrics().horizontalAdvance(link->text()));
        QVERIFY(link->geometry().right() < link->parentWidget()->width() - 2);
        auto* ok = about.findChild<FlatButton*>("okButton");
        QCOMPARE(ok->text(), QStringLiteral(" &OK"));
        QCOMPARE(ok->hint(), QStringLiteral(" Close About ..."));
        // An assistive tool reads the caption it shows, then what it does.
        QAccessibleInterface* okIface = QAccessible::queryAccessibleInterface(ok);
        QCOMPARE(okIface->text(QAccessible::Name), QStringLiteral("OK"));
        QCOMPARE(okIface->text(QAccessible::Description), QStringLiteral("Close About"));
    }

    void aboutWindowPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place"); // in its parent: the panel, or the window
        QTest::newRow("panel") << "panel" << QRect(5, 5, 323, 269);
        QTest::newRow("picture") << "productPicture" << QRect(11, 11, 300, 162);
        QTest::newRow("maker") << "makerLabel" << QRect(28, 179, 259, 52);
        QTest::newRow("visit") << "visitLabel" << QRect(32, 245, 138, 13);
        QTest::newRow("ok") << "okButton" << QRect(109, 278, 115, 25);
    }
    void aboutWindowPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        AboutWindow about(WebLinks{});
        QWidget* widget = about.findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), place);
    }

    void disclaimerTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("boldRed");
        QTest::newRow("note") << "noteLabel" << QRect(16, 8, 191, 26)
                              << "NOTE:  While effort was made to ensure the accuracy of these "
                                 "calculations,"
                              << false;
        QTest::newRow("warranty")
            << "warrantyLabel" << QRect(16, 35, 182, 65)
            << "there is  NO WARRANTY,  expressed or implied, for the accuracy or applicability "
               "of this information to your particular financial question."
            << true;
        QTest::newRow("advice")
            << "adviceLabel" << QRect(14, 105, 197, 26)
            << "Please consult your own financial advisor before making any financial decision."
            << false;
    }
    void disclaimerTexts() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(bool, boldRed);
        DisclaimerWindow disclaimer;
        QCOMPARE(disclaimer.windowTitle(), QStringLiteral("Disclaimer"));
        QCOMPARE(disclaimer.size(), QSize(224, 176));
        auto* label = disclaimer.findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->geometry(), place);
        QVERIFY(label->wordWrap());
        QCOMPARE(label->font().bold(), boldRed);
        QCOMPARE(label->palette().color(QPalette::WindowText),
                 boldRed ? QColor(Qt::red) : QColor(Qt::black));
        // Every line of the text fits its label.
        QVERIFY2(label->heightForWidth(place.width()) <= place.height(),
                 qPrintable(QString::number(label->heightForWidth(place.width()))));
        auto* ok = disclaimer.findChild<FlatButton*>("okButton");
        QCOMPARE(ok->geometry(), QRect(55, 149, 115, 25));
        QCOMPARE(ok->text(), QStringLiteral(" &OK"));
        QCOMPARE(disclaimer.findChild<QWidget*>("panel")->geometry(), QRect(0, 0, 224, 146));
    }

    // The about window's long text fits its four lines too.
    void aboutTextFits() {
        AboutWindow about(WebLinks{});
        auto* maker = about.findChild<QLabel*>("makerLabel");
        QVERIFY(maker->heightForWidth(259) <= 52);
    }

    void centring_data() {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("topLeft");
        // Worked by hand: left + (width - window width) / 2, top likewise.
        QTest::newRow("about over main")
            << QRect(100, 50, 612, 433) << QSize(338, 331) << QPoint(237, 101);
        QTest::newRow("odd difference drops the half")
            << QRect(0, 0, 613, 405) << QSize(332, 306) << QPoint(140, 49);
        QTest::newRow("owner smaller: towards zero, not down")
            << QRect(10, 20, 300, 101) << QSize(339, 176) << QPoint(-9, -17);
        QTest::newRow("owner left of the screen")
            << QRect(-400, -30, 612, 404) << QSize(224, 176) << QPoint(-206, 84);
    }
    void centring() {
        QFETCH(QRect, owner);
        QFETCH(QSize, window);
        QFETCH(QPoint, topLeft);
        QCOMPARE(centredTopLeft(owner, window), topLeft);
    }

    // The frame is what is centred; a frame not known yet, or one Qt reports with negative
    // sides while the window manager is still making it, counts as none. Owner frame (333, 178)
    // 614 x 443 (a 612 x 422 main window in openbox's frame of 1, 20, 1, 1).
    void centredByTheFrame_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("expected");
        // Frame 334 x 327 at 333 + 280 / 2 = 473, 178 + 116 / 2 = 236.
        QTest::newRow("about, framed")
            << QSize(332, 306) << QMargins(1, 20, 1, 1) << QRect(474, 256, 332, 306);
        // 333 + 282 / 2 = 474, 178 + 137 / 2 = 246 (the half dropped).
        QTest::newRow("about, no frame")
            << QSize(332, 306) << QMargins() << QRect(474, 246, 332, 306);
        QTest::newRow("about, frame still being made")
            << QSize(332, 306) << QMargins(-1279, -799, -1279, -799) << QRect(474, 246, 332, 306);
        // Frame 226 x 197 at 333 + 388 / 2 = 527, 178 + 246 / 2 = 301.
        QTest::newRow("disclaimer, framed")
            << QSize(224, 176) << QMargins(1, 20, 1, 1) << QRect(528, 321, 224, 176);
    }
    void centredByTheFrame() {
        QFETCH(QSize, client);
        QFETCH(QMargins, frame);
        QFETCH(QRect, expected);
        QCOMPARE(centredClientGeometry(QRect(333, 178, 614, 443), client, frame), expected);
    }

    // Minimise, maximise and close boxes are not asked for, nor a system menu; the title is.
    void noBorderIcons() {
        AboutWindow about(WebLinks{});
        DisclaimerWindow disclaimer;
        for (QDialog* window :
             {static_cast<QDialog*>(&about), static_cast<QDialog*>(&disclaimer)}) {
            const Qt::WindowFlags flags = window->windowFlags();
            QVERIFY(flags.testFlag(Qt::CustomizeWindowHint)); // or Qt adds the defaults
            QVERIFY(flags.testFlag(Qt::WindowTitleHint));
            for (Qt::WindowType icon : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                        Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint,
                                        Qt::WindowContextHelpButtonHint})
                QVERIFY2(!flags.testFlag(icon), qPrintable(window->windowTitle()));
        }
    }

    void opensCentredOverMainWindowInCorner_data() {
        QTest::addColumn<bool>("about");
        QTest::addColumn<QPoint>("mainAt");
        QTest::addColumn<QPoint>("expected");
        // Main window 612 x 404: about (332 x 306) at +140, +49; disclaimer (224 x 176) at
        // +194, +114.
        QTest::newRow("about, top left") << true << QPoint(0, 0) << QPoint(140, 49);
        QTest::newRow("about, bottom right") << true << QPoint(700, 500) << QPoint(840, 549);
        QTest::newRow("disclaimer, top left") << false << QPoint(0, 0) << QPoint(194, 114);
        QTest::newRow("disclaimer, bottom right") << false << QPoint(700, 500) << QPoint(894, 614);
    }
    void opensCentredOverMainWindowInCorner() {
        QFETCH(bool, about);
        QFETCH(QPoint, mainAt);
        QFETCH(QPoint, expected);
        QWidget main;
        main.setFixedSize(612, 404);
        main.move(mainAt);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QCOMPARE(main.frameGeometry().topLeft(), mainAt);

        QPoint seen;
        bool wasModal = false;
        onModal([&](QDialog* dialog) {
            seen = dialog->frameGeometry().topLeft();
            // Modal to the main window, not to the whole program: the help window, a window of
            // its own, stays usable meanwhile.
            wasModal =
                dialog->windowModality() == Qt::WindowModal && dialog->parentWidget() == &main;
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        if (about)
            openCentredModal<AboutWindow>(&main, WebLinks{});
        else
            openCentredModal<DisclaimerWindow>(&main);
        QCOMPARE(seen, expected);
        QVERIFY(wasModal);
    }

    void eachOpeningIsAFreshWindow() {
        QWidget main;
        main.resize(612, 404);
        main.show();
        QPointer<QDialog> first;
        onModal([&](QDialog* dialog) {
            first = dialog;
            dialog->findChild<FlatButton*>("okButton")->click();
        });
        openCentredModal<AboutWindow>(&main, WebLinks{});
        // Gone as soon as it closed, before the second one opens.
        QVERIFY(first.isNull());

        QPointer<QDialog> second;
        bool firstGoneWhileSecondOpen = false;
        onModal([&](QDialog* dialog) {
            second = dialog;
            firstGoneWhileSecondOpen = first.isNull();
            dialog->findChild<FlatButton*>("okButton")->click();
        });
        openCentredModal<AboutWindow>(&main, WebLinks{});
        QVERIFY(firstGoneWhileSecondOpen);
        QVERIFY(second.isNull());
        QCOMPARE(main.findChildren<AboutWindow*>().size(), 0);
    }

    // Every way of closing ends the modal loop with the window gone.
    void closing_data() {
        QTest::addColumn<bool>("about");
        QTest::addColumn<QString>("how");
        for (bool about : {true, false}) {
            const char* window = about ? "about" : "disclaimer";
            for (const char* how : {"enter", "escape", "alt+o", "click", "accessible press"})
                QTest::addRow("%s, %s", window, how) << about << QString::fromLatin1(how);
        }
    }
    void closing() {
        QFETCH(bool, about);
        QFETCH(QString, how);
        QWidget main;
        main.resize(612, 404);
        main.show();
        QPointer<QDialog> opened;
        onModal([&](QDialog* dialog) {
            opened = dialog;
            // A window that did not close would hang the test; close it so that it fails.
            QTimer::singleShot(10000, dialog, &QDialog::reject);
            auto* ok = dialog->findChild<FlatButton*>("okButton");
            // Keys go where the window has put the focus: the OK button.
            QWidget* focus = dialog->focusWidget();
            if (focus != ok)
                return; // and the test fails on its ten-second timer
            if (how == QLatin1String("enter"))
                QTest::keyClick(focus, Qt::Key_Return);
            else if (how == QLatin1String("escape"))
                QTest::keyClick(focus, Qt::Key_Escape);
            else if (how == QLatin1String("alt+o")) {
                // A mnemonic is a shortcut of the active window, which a slow machine may not
                // have made the window yet.
                QApplication::setActiveWindow(dialog);
                if (!QTest::qWaitForWindowActive(dialog))
                    return;
                QTest::keyClick(focus, Qt::Key_O, Qt::AltModifier);
            } else if (how == QLatin1String("click"))
                QTest::mouseClick(ok, Qt::LeftButton);
            else if (QAccessibleInterface* button = QAccessible::queryAccessibleInterface(ok))
                button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        });
        QElapsedTimer took;
        took.start();
        if (about)
            openCentredModal<AboutWindow>(&main, WebLinks{});
        else
            openCentredModal<DisclaimerWindow>(&main);
        QVERIFY(took.elapsed() < 9000);
        QVERIFY(opened.isNull());
    }

    void homePageLinkOpensHomePage_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("mouse press") << "mouse";
        QTest::newRow("tab, space") << "tab, space";
        QTest::newRow("tab, enter") << "tab, enter";
        QTest::newRow("accessible press") << "accessible";
    }
    void homePageLinkOpensHomePage() {
        QFETCH(QString, how);
        QList<QUrl> opened;
        AboutWindow about(recordingLinks(&opened));
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto* link = about.findChild<LinkLabel*>("homePageLink");
        if (how == QLatin1String("mouse")) {
            QTest::mousePress(link, Qt::LeftButton);
        } else if (how == QLatin1String("tab, space") || how == QLatin1String("tab, enter")) {
            // From the OK button, where the window starts, Tab goes to the link.
            QCOMPARE(about.focusWidget(), about.findChild<QWidget*>("okButton"));
            QTest::keyClick(about.focusWidget(), Qt::Key_Tab);
            QCOMPARE(about.focusWidget(), link);
            QTest::keyClick(link, how.endsWith("space") ? Qt::Key_Space : Qt::Key_Return);
        } else {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(link);
            QCOMPARE(face->role(), QAccessible::Link);
            QCOMPARE(face->text(QAccessible::Name),
                     QStringLiteral("Visit Pellandor Software's website"));
            QVERIFY(face->actionInterface());
            face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        QCOMPARE(opened, QList<QUrl>{QUrl("https://www.pellandor.example/")});
        QVERIFY(about.isVisible()); // the link does not close the window
        QCOMPARE(about.result(), 0);
    }

    void linkTurnsRedUnderTheMouse() {
        AboutWindow about(WebLinks{});
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto* link = about.findChild<LinkLabel*>("homePageLink");
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), link->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(link, &enter);
        // Red, only as much darker than pure red (4.0 : 1 on the white panel) as 4.5 : 1 needs.
        const QColor red = link->palette().color(QPalette::WindowText);
        QVERIFY2(red.green() == 0 && red.blue() == 0 && red.red() >= 0xe0, qPrintable(red.name()));
        QVERIFY(ContrastRatio(red, Qt::white) >= 4.5);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(link, &leave);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
    }

    // The picture is drawn from its SVG: something other than white lands on the panel.
    void productPictureIsDrawn() {
        AboutWindow about(WebLinks{});
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const QImage image = about.findChild<QWidget*>("productPicture")->grab().toImage();
        int coloured = 0;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                coloured += QColor(image.pixel(x, y)) != QColor(Qt::white);
        QVERIFY(coloured > 200);
    }
};

QTEST_MAIN(TestInfoWindows)
#include "tst_infowindows.moc"
