#include "ui/page_control.h"

namespace ui {

PageControl::PageControl(QWidget* parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (!changingInCode)
            emit Change();
    });
}

void PageControl::setActivePage(int index)
{
    changingInCode = true;
    setCurrentIndex(index);
    changingInCode = false;
}

void PageControl::setPageVisible(int index, bool visible)
{
    changingInCode = true;
    setTabVisible(index, visible);
    // The tab bar's arrow keys and wheel skip disabled tabs, but not hidden ones.
    setTabEnabled(index, visible);
    changingInCode = false;
}

bool PageControl::isPageVisible(int index) const
{
    return isTabVisible(index);
}

}  // namespace ui
