#pragma once

#include <QTabWidget>

namespace ui {

// Pages with tabs whose Change is reported only when the user turns to another page;
// pages shown, hidden or activated by code report nothing. A hidden page cannot be reached by
// any key until it is shown.
class PageControl : public QTabWidget {
    Q_OBJECT

public:
    explicit PageControl(QWidget* parent = nullptr);

    void setActivePage(int index);
    void setPageVisible(int index, bool visible);
    bool isPageVisible(int index) const;

signals:
    void Change();

private:
    bool changingInCode = false;
};

}  // namespace ui
