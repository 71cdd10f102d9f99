// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LinkLabel: a one-line text that stands for an address - blue and underlined, red while the
// mouse is over it - and that asks to open its address when pressed: by a mouse press, by Space
// or Enter while it has the focus, or by an assistive tool's press action.

#include <QLabel>
#include <QUrl>

namespace tarnwick {

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

    void setUrl(const QUrl& url) { url_ = url; }
    QUrl url() const { return url_; }

    // True while the mouse is over the label (the text is red then).
    bool isHovered() const { return hovered_; }

public slots:
    // Emits activated(url()).
    void press();

signals:
    void activated(const QUrl& url);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setHovered(bool hovered);

    QUrl url_;
    bool hovered_ = false;
    bool applyingColour_ = false; // the palette change is our own
};

} // namespace tarnwick
