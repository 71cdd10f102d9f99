// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/aboutwindow.h"

#include "calc/version.h"
#include "platform/flatbutton.h"
#include "platform/linklabel.h"
#include "windows/bevelpanel.h"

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
        // Passing rect() stretches the drawing over the whole widget, here 300 x 162, whatever
        // size the SVG gives itself. Each paint renders the vectors anew, so no image is kept that
        // could go stale.
        svg_.render(&painter, rect());
    }

private:
    QSvgRenderer svg_;
};

} // namespace

// The base class is built first, from the title and the fixed size, and then links is moved into
// links_. The body must therefore read links_, since the parameter has been moved from.
AboutWindow::AboutWindow(WebLinks links, QWidget* parent)
    : InformationWindow(tr("About Tarnwick, ") + QLatin1String(ProgramVersion), ClientWidth,
                        ClientHeight, parent),
      links_(std::move(links)) {
    auto* panel = new BevelPanel(this);
    panel->setObjectName(QStringLiteral("panel"));
    // The panel ends at x 328 and y 274, inside the 332 x 306 client area, and leaves the strip
    // below it to the OK button at y 278.
    panel->setGeometry(5, 5, 323, 269);

    auto* picture = new ProductPicture(panel);
    picture->setObjectName(QStringLiteral("productPicture"));
    picture->setAccessibleName(tr("Tarnwick, loan spread calculator"));
    picture->setGeometry(11, 11, 300, 162);

    auto* maker =
        new QLabel(tr("Pellandor Software creates award-winning financial calculators for "
                      "consumers, professionals and corporations in the banking, real estate, "
                      "mortgage and financial services industries."),
                   panel);
    maker->setObjectName(QStringLiteral("makerLabel"));
    maker->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    maker->setWordWrap(true);
    maker->setGeometry(28, 179, 259, 52);
    // This has to follow the wrapping and the geometry, because the fit is measured against the
    // label's final 259 x 52.
    shrinkTextToFit(maker);

    auto* visit = new QLabel(tr("Visit Pellandor' website at:"), panel);
    visit->setObjectName(QStringLiteral("visitLabel"));
    visit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    visit->setGeometry(32, 245, 138, 13);

    auto* link = new LinkLabel(panel);
    link->setObjectName(QStringLiteral("homePageLink"));
    link->setText(links_.homePageCaption());
    link->setUrl(links_.address(WebLinks::Link::HomePage));
    link->setToolTip(tr(" Click to visit Pellandor Software's website ..."));
    link->setAccessibleName(tr("Visit Pellandor Software's website"));
    link->setAccessibleDescription(links_.homePageCaption());
    // The label sizes itself to its address, which is a setting and may be longer than the
    // 107 pixels laid out for it.
    link->setGeometry(180, 245, std::max(107, link->sizeHint().width()), 13);
    visit->setBuddy(link);
    // The address is looked up in links_ at the click. With this as context, the connection ends
    // with the window, so the lambda can't outlive the member it uses.
    connect(link, &LinkLabel::activated, this, [this] { links_.open(WebLinks::Link::HomePage); });

    // Added last, because addOkButton() also gives the button the focus.
    FlatButton* ok = addOkButton(QPoint(109, 278));
    ok->setHint(tr(" Close About ..."));
    // The hint describes it; it is named by the caption it shows.
    ok->setAccessibleName(tr("OK"));
    ok->setAccessibleDescription(tr("Close About"));
}

} // namespace tarnwick
