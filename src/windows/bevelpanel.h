#pragma once
// BevelPanel: the white panel of the about and disclaimer windows, framed by a lowered outer
// and a raised inner one-pixel bevel. Its children are placed by hand, in panel coordinates.

#include <QWidget>

namespace tarnwick {

class BevelPanel : public QWidget {
    Q_OBJECT
public:
    explicit BevelPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The font of these windows' texts: MS Sans Serif at an 11-pixel height, or the nearest sans
// serif face the system has.
QFont informationFont();

} // namespace tarnwick
