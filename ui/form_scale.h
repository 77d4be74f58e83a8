#pragma once

class QWidget;

namespace ui {

// The forms are designed in pixels of a 96 DPI screen. As the form framework does with its
// scaled forms, scaleForm turns those design units into the screen's: every position, every
// size a form set, every fixed, minimum and maximum size and every layout margin the form chose
// are multiplied by the logical DPI / 96. Fonts given in points grow by themselves.
//
// A form calls it once it has built its controls, and again after it has added controls later;
// each control is scaled once. Other windows among the descendants scale themselves.
void scaleForm(QWidget& form);

// Marks a control whose size is counted in screen pixels (a picture whose pixels carry meaning,
// with what is drawn around it): it keeps its size and everything inside it; only its place on
// the form is scaled.
void keepPixelSize(QWidget& control);

// The factor from design units to the screen's pixels: logical DPI / 96.
double formScale();

// Called before the application object is made: the forms scale themselves, on Qt 6 as on Qt 5.
// Qt 6 would also scale every window by the screen's device pixel ratio (at 144 DPI a logical
// DPI of 96 and a ratio of 1.5), which stretches pictures by uneven pixels; with that off, the
// logical DPI is the screen's and one logical pixel is one screen pixel on both.
void useFormScaling();

}  // namespace ui
