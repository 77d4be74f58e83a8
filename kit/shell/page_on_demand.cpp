#include "shell/page_on_demand.h"

#include "form_scale.h"

#include <QVBoxLayout>

namespace kit {

PageOnDemand::PageOnDemand(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void PageOnDemand::makeWith(std::function<QWidget*()> maker)
{
    make = std::move(maker);
}

QWidget& PageOnDemand::Content()
{
    if (!content) {
        content = make();
        ui::scaleForm(*content);
        layout()->addWidget(content);
        if (isVisible())
            content->show();
    }
    return *content;
}

void PageOnDemand::showEvent(QShowEvent* event)
{
    Content();
    QWidget::showEvent(event);
}

}  // namespace kit
