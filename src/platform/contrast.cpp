// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/contrast.h"

#include <QColor>
#include <QEvent>
#include <QScopedValueRollback>
#include <QWidget>

#include <cmath>

namespace tarnwick {
namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor mixed(const QColor& from, const QColor& to, double t) {
    const auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return QColor::fromRgbF(static_cast<float>(mix(from.redF(), to.redF())),
                            static_cast<float>(mix(from.greenF(), to.greenF())),
                            static_cast<float>(mix(from.blueF(), to.blueF())));
}

// Sets the label's text colour from its palette whenever that palette changes from outside.
class ReadableText : public QObject {
public:
    ReadableText(QWidget* label, QPalette::ColorRole role)
        : QObject(label), label_(label), role_(role) {
        label->installEventFilter(this);
        apply();
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (!applying_ && event->type() == QEvent::PaletteChange)
            apply();
        return false;
    }

private:
    void apply() {
        const QScopedValueRollback<bool> guard(applying_, true);
        // The role's colour as the parent has it: the label's own is the one set last time.
        const QWidget* parent = label_->parentWidget();
        const QPalette from = parent ? parent->palette() : label_->palette();
        QPalette p = label_->palette();
        p.setColor(QPalette::WindowText,
                   ReadableOn(from.color(role_), from.color(QPalette::Window)));
        label_->setPalette(p);
    }

    QWidget* label_;
    QPalette::ColorRole role_;
    bool applying_ = false;
};

} // namespace

double RelativeLuminance(const QColor& colour) {
    const QColor c = colour.toRgb();
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor TextColourOn(const QColor& background) {
    return ContrastRatio(Qt::black, background) >= ContrastRatio(Qt::white, background)
               ? QColor(Qt::black)
               : QColor(Qt::white);
}

QColor ReadableOn(const QColor& text, const QColor& background, double minimum) {
    if (ContrastRatio(text, background) >= minimum)
        return text;
    const QColor target = TextColourOn(background);
    // The contrast grows steadily along the mix; twenty halvings find the least mix to 1/10^6.
    double low = 0, high = 1;
    for (int i = 0; i < 20; ++i) {
        const double mid = (low + high) / 2;
        // A little over the minimum, so that rounding to 8 bits a channel keeps it.
        (ContrastRatio(mixed(text, target, mid), background) >= minimum + 0.05 ? high : low) = mid;
    }
    return mixed(text, target, high);
}

bool IsDarkPalette(const QPalette& palette) {
    return TextColourOn(palette.color(QPalette::Window)) == QColor(Qt::white);
}

void KeepTextReadable(QWidget* label, QPalette::ColorRole role) {
    new ReadableText(label, role);
}

} // namespace tarnwick
