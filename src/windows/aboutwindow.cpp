#include "windows/aboutwindow.h"

#include "calc/version.h"
#include "platform/flatbutton.h"
#include "platform/linklabel.h"
#include "windows/bevelpanel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <utility>

namespace tarnwick {

namespace {

// The product picture, drawn from its SVG at whatever scale the screen has.
class ProductPicture : public QWidget {
public:
    explicit ProductPicture(QWidget* parent)
        : QWidget(parent), svg_(QStringLiteral(":/about.svg"), this) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        svg_.render(&painter, rect());
    }

private:
    QSvgRenderer svg_;
};

} // namespace

AboutWindow::AboutWindow(WebLinks links, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      links_(std::move(links)) {
    setWindowTitle(QStringLiteral("About Tarnwick, ") + QLatin1String(ProgramVersion));
    setAccessibleName(windowTitle());
    setFixedSize(ClientWidth, ClientHeight);
    setFont(informationFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);

    auto* panel = new BevelPanel(this);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setGeometry(5, 5, 323, 269);

    auto* picture = new ProductPicture(panel);
    picture->setObjectName(QStringLiteral("productPicture"));
    picture->setAccessibleName(QStringLiteral("Tarnwick, loan spread calculator"));
    picture->setGeometry(11, 11, 300, 162);

    auto* maker = new QLabel(
        QStringLiteral("Pellandor Software creates award-winning financial calculators for "
                       "consumers, professionals and corporations in the banking, real estate, "
                       "mortgage and financial services industries."),
        panel);
    maker->setObjectName(QStringLiteral("makerLabel"));
    maker->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    maker->setWordWrap(true);
    maker->setGeometry(28, 179, 259, 52);
    shrinkTextToFit(maker);

    auto* visit = new QLabel(QStringLiteral("Visit Pellandor' website at:"), panel);
    visit->setObjectName(QStringLiteral("visitLabel"));
    visit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    visit->setGeometry(32, 245, 138, 13);

    auto* link = new LinkLabel(panel);
    link->setObjectName(QStringLiteral("homePageLink"));
    link->setText(links_.homePageCaption());
    link->setUrl(links_.address(WebLinks::Link::HomePage));
    link->setToolTip(QStringLiteral(" Click to visit Pellandor Software's website ..."));
    link->setAccessibleName(QStringLiteral("Visit Pellandor Software's website"));
    link->setAccessibleDescription(links_.homePageCaption());
    // The label sizes itself to its address, which is a setting and may be longer than the
    // 107 pixels laid out for it.
    link->setGeometry(180, 245, std::max(107, link->sizeHint().width()), 13);
    visit->setBuddy(link);
    connect(link, &LinkLabel::activated, this, [this] { links_.open(WebLinks::Link::HomePage); });

    auto* ok = new FlatButton(this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setText(QStringLiteral(" &OK"));
    ok->setIcon(QIcon(QStringLiteral(":/icons/ok.svg")));
    ok->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ok->setIconSize(QSize(16, 16));
    ok->setFixedSize(115, 25);
    ok->move(109, 278);
    ok->setHint(QStringLiteral(" Close About ..."));
    // Named by the caption it shows, so that "OK" said to a voice control finds it; the hint
    // is its description.
    ok->setAccessibleName(QStringLiteral("OK"));
    ok->setAccessibleDescription(QStringLiteral("Close About"));
    // Unlike a toolbar button, this one takes the focus: it is where a keyboard user starts.
    ok->setFocusPolicy(Qt::StrongFocus);
    ok->setFocus();
    connect(ok, &FlatButton::clicked, this, &QDialog::accept);
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
    // There is no default push button to take Enter; it closes, as Escape does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tarnwick
