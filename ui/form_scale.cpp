#include "ui/form_scale.h"

#include "ui/image_control.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr double DesignDpi = 96.0;
const char* const ScaledProperty = "ui.scaled";
const char* const PixelSizedProperty = "ui.pixelSized";

int scaled(int value, double factor)
{
    return static_cast<int>(std::lround(value * factor));
}

// Edges are scaled rather than sizes, so that controls that touch at 96 DPI still touch.
QRect scaled(const QRect& rect, double factor)
{
    const int left = scaled(rect.left(), factor);
    const int top = scaled(rect.top(), factor);
    const int right = scaled(rect.left() + rect.width(), factor);
    const int bottom = scaled(rect.top() + rect.height(), factor);
    return QRect(left, top, right - left, bottom - top);
}

// Minimum and maximum sizes: 0 and the "no limit" size stay as they are.
QSize scaledLimit(const QSize& size, double factor)
{
    auto one = [factor](int value) {
        return value == 0 || value == QWIDGETSIZE_MAX ? value : std::min(scaled(value, factor), QWIDGETSIZE_MAX);
    };
    return QSize(one(size.width()), one(size.height()));
}

// The margin a layout has when the form sets none: the style's for a widget's own layout
// (already grown with the DPI), none for a nested one.
QMargins styleMargins(const QLayout& layout)
{
    if (layout.parent() != layout.parentWidget() || !layout.parentWidget())
        return {};
    const QStyle* style = layout.parentWidget()->style();
    const QWidget* owner = layout.parentWidget();
    return QMargins(style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, owner),
                    style->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, owner),
                    style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, owner),
                    style->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, owner));
}

// Margins the form chose are design units; the style's own already fit the screen.
void scaleLayout(QLayout& layout, double factor)
{
    if (layout.property(ScaledProperty).toBool())
        return;
    layout.setProperty(ScaledProperty, true);
    const QMargins margins = layout.contentsMargins();
    if (margins != styleMargins(layout))
        layout.setContentsMargins(scaled(margins.left(), factor), scaled(margins.top(), factor),
                                  scaled(margins.right(), factor), scaled(margins.bottom(), factor));
    for (int i = 0; i < layout.count(); ++i)
        if (QLayout* nested = layout.itemAt(i)->layout())
            scaleLayout(*nested, factor);
}

bool keepsPixelSize(const QWidget& widget)
{
    return widget.property(PixelSizedProperty).toBool() || qobject_cast<const ImageControl*>(&widget);
}

void scaleLimits(QWidget& widget, double factor)
{
    const QSize minimum = scaledLimit(widget.minimumSize(), factor);
    const QSize maximum = scaledLimit(widget.maximumSize(), factor);
    if (factor >= 1) {
        widget.setMaximumSize(maximum);
        widget.setMinimumSize(minimum);
    } else {
        widget.setMinimumSize(minimum);
        widget.setMaximumSize(maximum);
    }
}

// Scales what the form set: the place (of a control, not of a window), the size if one was
// given (else the control takes the size its content needs when shown), the limits and the
// margins of its layout. Reports whether what lies inside is to be scaled too.
bool scaleWidget(QWidget& widget, double factor)
{
    if (widget.property(ScaledProperty).toBool())
        return !keepsPixelSize(widget);
    widget.setProperty(ScaledProperty, true);
    const bool window = widget.isWindow();
    if (keepsPixelSize(widget)) {
        if (!window)
            widget.move(scaled(widget.x(), factor), scaled(widget.y(), factor));
        return false;
    }
    const QRect geometry = scaled(widget.geometry(), factor);
    scaleLimits(widget, factor);
    if (widget.testAttribute(Qt::WA_Resized))
        widget.resize(geometry.size());
    if (!window)
        widget.move(geometry.topLeft());
    if (QLayout* layout = widget.layout())
        scaleLayout(*layout, factor);
    return true;
}

void scaleTree(QWidget& widget, double factor)
{
    if (!scaleWidget(widget, factor))
        return;
    for (QObject* child : widget.children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control && !control->isWindow())
            scaleTree(*control, factor);
    }
}

}  // namespace

double formScale()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() / DesignDpi : 1.0;
}

void scaleForm(QWidget& form)
{
    scaleTree(form, formScale());
}

void useFormScaling()
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

void keepPixelSize(QWidget& control)
{
    control.setProperty(PixelSizedProperty, true);
}

}  // namespace ui
