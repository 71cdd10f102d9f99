// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of start-up: a bare Qt window with the same widgets as Tarnwick's main window (the
// splash picture, menus, a toolbar of SVG buttons, four entry fields, four radio groups, an
// 8 x 12 grid of texts, a status line), made in the plainest way. Prints "exposed" when the
// main window is first on screen, as Tarnwick does under TARNWICK_STARTUP_PROBE, and quits.

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <cstdio>

namespace {

// Shows a splash picture, builds a main window with fixed positions, and ends the program once
// that window is on screen. The splash comes first, before the larger part of the work. The filter
// defined here is attached to the main window's native window before show, and the event loop then
// delivers the expose event that prints the line and asks the application to quit.
class Probe : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // An expose event also arrives when a window becomes hidden, so isExposed is tested too.
        // The cast holds because main installs the filter on a QWindow.
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            std::puts("exposed");
            // Output to a pipe is buffered in blocks; without the flush a reader would see the
            // line only at exit.
            std::fflush(stdout);
            // The zero timer defers quitting until control is back in the event loop, and
            // returning false below lets the window handle this event as usual.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

// Radio buttons with the same parent exclude each other, so each box is a choice of its own. items
// must not be empty, since the first button is fetched and checked.
QGroupBox* group(const char* title, const QStringList& items, QWidget* parent) {
    auto* box = new QGroupBox(QString::fromLatin1(title), parent);
    auto* layout = new QVBoxLayout(box);
    for (const QString& item : items)
        layout->addWidget(new QRadioButton(item, box));
    static_cast<QRadioButton*>(layout->itemAt(0)->widget())->setChecked(true);
    return box;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString pictures = QStringLiteral(TARNWICK_RESOURCES_DIR);

    // The splash: a frameless window showing the product picture.
    QLabel splash;
    splash.setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QPixmap picture(326, 194);
    // A new pixmap has undefined contents, so it needs a background before the SVG is drawn over
    // it.
    picture.fill(Qt::white);
    {
        // The block ends the painter before the pixmap is handed to the label.
        QPainter p(&picture);
        QSvgRenderer(pictures + QStringLiteral("/splash.svg")).render(&p);
    }
    splash.setPixmap(picture);
    splash.show();
    // The event loop does not run until the end of main, so painting is requested directly.
    splash.repaint();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tarnwick 1.6.08"));
    window.setWindowIcon(QIcon(pictures + QStringLiteral("/icons/tarnwick.svg")));
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(11);
    window.setFont(font);
    auto* client = new QWidget;
    // The height is the sum of the three bands placed below: 32 for the toolbar, 97 for the inputs
    // and 256 for the grid.
    client->setFixedSize(612, 385);
    window.setCentralWidget(client);

    auto* toolbar = new QFrame(client);
    toolbar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    toolbar->setGeometry(0, 0, 612, 32);
    const char* icons[] = {"print", "printer-setup", "disclaimer", "update", "help", "exit"};
    // Buttons are 26 wide and start 32 apart, which leaves gaps of 6: 10, 42, 74 and so on to 170.
    int x = 10;
    for (const char* icon : icons) {
        auto* b = new QToolButton(toolbar);
        b->setAutoRaise(true);
        b->setIcon(QIcon(pictures + QStringLiteral("/icons/") + QLatin1String(icon) +
                         QStringLiteral(".svg")));
        b->setGeometry(x, 3, 26, 26);
        x += 32;
    }

    auto* inputs = new QFrame(client);
    inputs->setGeometry(0, 32, 612, 97);
    const char* captions[] = {"Loan Amount", "Term (months)", "Interest Rate", "Payment"};
    for (int i = 0; i < 4; ++i) {
        (new QLabel(QString::fromLatin1(captions[i]), inputs))->setGeometry(4, 4 + 22 * i, 90, 20);
        auto* e = new QLineEdit(QStringLiteral("100000"), inputs);
        e->setGeometry(96, 4 + 22 * i, 105, 21);
    }
    // The doubled ampersand shows as one; a single one would mark a shortcut key.
    group("Calculate", {"PMT (P && I)", "Loans", "Rates", "Term (months)"}, inputs)
        ->setGeometry(206, 0, 100, 97);
    group("Increment Loans By",
          {"100", "250", "500", "1000", "2000", "2500", "3000", "4000", "5000"}, inputs)
        ->setGeometry(310, 0, 100, 97);
    group("Increment Payments By", {"10", "25", "50", "75", "100", "125", "150", "175", "200"},
          inputs)
        ->setGeometry(410, 0, 100, 97);
    group("Increment Rates By",
          {"1/8's", "1/4's", "3/8's", "1/2's", "5/8's", "3/4's", "7/8's", "1 %"}, inputs)
        ->setGeometry(510, 0, 100, 97);

    auto* grid = new QTableWidget(12, 8, client);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setGeometry(0, 129, 612, 256);
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 12; ++r) {
            char text[32];
            std::snprintf(text, sizeof text, " $%.2f", 786.70 + c * 10 + r);
            // The table takes ownership of the item.
            grid->setItem(r, c, new QTableWidgetItem(QString::fromLatin1(text)));
        }

    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    for (const char* item : {"&Print", "Prin&t Setup...", "&Disclaimer...", "E&xit"})
        file->addAction(QString::fromLatin1(item));
    QMenu* internet = window.menuBar()->addMenu(QStringLiteral("&Internet"));
    for (const char* item : {"&Home Page", "&Tarnwick Page", "&Suggestion Box"})
        internet->addAction(QString::fromLatin1(item));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    for (const char* item : {"&Contents", "&Search for Help On...", "&About..."})
        help->addAction(QString::fromLatin1(item));
    window.statusBar()->addWidget(
        new QLabel(QStringLiteral(" Welcome to Pellandor Software's Tarnwick!")), 1);

    Probe probe;
    // winId forces the native window into being; before that windowHandle returns null. Installing
    // the filter ahead of show means the first expose cannot be missed.
    window.winId();
    window.windowHandle()->installEventFilter(&probe);
    window.show();
    return app.exec();
}
