// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// BevelPanel: the white panel of the about and disclaimer windows, framed by a lowered outer
// and a raised inner one-pixel bevel. Its children are placed by hand, in panel coordinates.

#include <QWidget>

class QLabel;

namespace tarnwick {

class BevelPanel : public QWidget {
    Q_OBJECT
public:
    explicit BevelPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The texts were laid out for a narrow bitmap face; where the system's face is wider and the
// label's text would need more lines than its height holds, the text is made a pixel smaller at
// a time, down to 9 pixels, rather than cut off.
void shrinkTextToFit(QLabel* label);

} // namespace tarnwick
