#pragma once

#include <QCheckBox>

namespace ui {

// A check box that reports the release of a mouse button over it, after the box has taken its
// new state. Keyboard toggling and changes made by code report nothing.
class MouseUpCheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit MouseUpCheckBox(const QString& text, QWidget* parent = nullptr);

signals:
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace ui
