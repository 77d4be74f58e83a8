/*
 * Puts off making a page's content until the page is first shown or Content() is called, then
 * scales it, lays it out and runs the finisher, once. makeWith() must come first, since calling an
 * empty maker throws.
 */
#include "kit/shell/page_on_demand.h"

#include "ui/form_scale.h"

#include <QVBoxLayout>

namespace kit {

PageOnDemand::PageOnDemand(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void PageOnDemand::makeWith(std::function<QWidget*()> maker, std::function<void()> finisher)
{
    make = std::move(maker);
    finish = std::move(finisher);
}

QWidget& PageOnDemand::Content()
{
    if (!content) {
        content = make();
        ui::scaleForm(*content);
        layout()->addWidget(content);
        // A child added to a page already on screen stays hidden until it is shown explicitly.
        if (isVisible())
            content->show();
        // Runs after content is set, so a finisher that calls Content() gets the widget instead of
        // starting over.
        if (finish)
            finish();
    }
    return *content;
}

void PageOnDemand::showEvent(QShowEvent* event)
{
    Content();
    QWidget::showEvent(event);
}

}  // namespace kit
