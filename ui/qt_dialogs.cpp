#include "ui/qt_dialogs.h"

#include "ui/form_scale.h"
#include "ui/window_buttons.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QSpinBox>
#include <QStyle>

#include <algorithm>

namespace ui {

namespace {

QMessageBox::Icon iconOf(MessageType type)
{
    switch (type) {
    case MessageType::Error:
        return QMessageBox::Critical;
    case MessageType::Warning:
        return QMessageBox::Warning;
    case MessageType::Information:
        return QMessageBox::Information;
    case MessageType::Confirmation:
        return QMessageBox::Question;
    case MessageType::Plain:
        return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return QMessageBox::Ok;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

Answer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return Answer::Ok;
    }
}

QString captionOr(const QString& caption)
{
    return caption.isEmpty() ? QApplication::applicationName() : caption;
}

// The width a message box gives its text before it wraps it, as wide at every DPI as at 96.
constexpr int TextWidthBeforeWrapping = 500;

int widestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The box is as wide as its title needs, and keeps each line of its text whole up to the width
// where it wraps, grown with the DPI (Qt's own limit stays at its pixels at every DPI). The box
// builds its layout anew when its font changes: the width is held by its text label.
void fitMessageBox(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    if (!label)
        return;
    const int spacing = box.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &box);
    const int icon = box.iconPixmap().isNull() ? 0 : box.iconPixmap().width() + spacing;
    const QMargins margins = box.layout() ? box.layout()->contentsMargins() : QMargins();
    // Qt's message label indents its text a little; a character's room to spare besides, as the
    // label's layout does not always add up advances exactly.
    const int indent = std::max(label->indent(), 0) + 2 * label->margin() + label->contentsMargins().left() +
                       label->contentsMargins().right() + box.fontMetrics().averageCharWidth();
    const int text = std::min(widestLine(box.fontMetrics(), box.text()) + indent,
                              static_cast<int>(TextWidthBeforeWrapping * formScale()));
    const int caption = captionWidth(box.windowTitle()) - margins.left() - margins.right() - icon;
    label->setMinimumWidth(std::max(text, caption));
}

// An input box as wide as its caption needs, with the window manager's close button only.
void fitInputBox(QInputDialog& box)
{
    showCloseButtonOnly(box);
    const QSize content = box.sizeHint();
    box.setMinimumWidth(captionWidth(box.windowTitle()));
    box.resize(std::max(content.width(), captionWidth(box.windowTitle())), content.height());
}

// A file dialog's size on a 96 DPI screen, room for the name, size and type columns.
constexpr QSize FileDialogDesignSize(760, 440);

std::optional<QString> chosenFile(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace

std::unique_ptr<QMessageBox> makeMessageBox(MessageType type, const QString& caption, const QString& text,
                                            Buttons buttons, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(iconOf(type), captionOr(caption), text, buttonsOf(buttons), parent);
    showCloseButtonOnly(*box);
    fitMessageBox(*box);
    return box;
}

std::unique_ptr<QInputDialog> makeInputBox(const QString& caption, const QString& prompt, const QString& initial,
                                           bool masked, QWidget* parent)
{
    auto box = std::make_unique<QInputDialog>(parent);
    box->setWindowTitle(captionOr(caption));
    box->setInputMode(QInputDialog::TextInput);
    box->setLabelText(prompt);
    box->setTextValue(initial);
    box->setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    fitInputBox(*box);
    return box;
}

std::unique_ptr<QInputDialog> makeNumberBox(const QString& caption, const QString& prompt, int initial, int minimum,
                                            int maximum, const QString& minimumText, QWidget* parent)
{
    auto box = std::make_unique<QInputDialog>(parent);
    box->setWindowTitle(captionOr(caption));
    box->setInputMode(QInputDialog::IntInput);
    box->setLabelText(prompt);
    box->setIntRange(minimum, maximum);
    box->setIntValue(initial);
    if (auto* spinBox = box->findChild<QSpinBox*>())
        spinBox->setSpecialValueText(minimumText);
    fitInputBox(*box);
    return box;
}

std::unique_ptr<QFileDialog> makeFileDialog(const QString& caption, const QString& filter, const QString& initialFile,
                                            bool forSaving, QWidget* parent)
{
    auto dialog = std::make_unique<QFileDialog>(parent, caption, initialFile, filter);
    dialog->setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, forSaving);
    const double scale = formScale();
    dialog->resize(dialog->size().expandedTo(
        QSize(qRound(FileDialogDesignSize.width() * scale), qRound(FileDialogDesignSize.height() * scale))));
    return dialog;
}

int captionWidth(const QString& caption)
{
    // Qt cannot measure the title bar: the window manager draws it in a font of its own, commonly
    // a bold sans serif of 8 points or of the application's size, and Qt's own decorations on
    // Wayland in 14 pixels, the title centred between the window's edges with the buttons on one
    // side. The text is measured in the widest of these, with room on both sides for an icon and
    // three buttons.
    QFont titleFont("Sans Serif");
    titleFont.setBold(true);
    titleFont.setPointSizeF(std::max(8.0, QApplication::font().pointSizeF()));
    QFont waylandTitleFont = titleFont;
    waylandTitleFont.setPixelSize(14);
    const QFontMetrics metrics(titleFont);
    const QFontMetrics waylandMetrics(waylandTitleFont);
    constexpr int decorationLines = 10;
    return std::max(metrics.horizontalAdvance(caption), waylandMetrics.horizontalAdvance(caption)) +
           decorationLines * std::max(metrics.height(), waylandMetrics.height());
}

Answer QtDialogs::message(MessageType type, const QString& caption, const QString& text, Buttons buttons)
{
    return answerOf(makeMessageBox(type, caption, text, buttons, QApplication::activeWindow())->exec());
}

std::optional<QString> QtDialogs::input(const QString& caption, const QString& prompt, const QString& initial,
                                        bool masked)
{
    const auto box = makeInputBox(caption, prompt, initial, masked, QApplication::activeWindow());
    if (box->exec() != QDialog::Accepted)
        return std::nullopt;
    return box->textValue();
}

std::optional<int> QtDialogs::number(const QString& caption, const QString& prompt, int initial, int minimum,
                                     int maximum, const QString& minimumText)
{
    const auto box =
        makeNumberBox(caption, prompt, initial, minimum, maximum, minimumText, QApplication::activeWindow());
    if (box->exec() != QDialog::Accepted)
        return std::nullopt;
    return box->intValue();
}

std::optional<QString> QtDialogs::openFileName(const QString& caption, const QString& filter,
                                               const QString& initialFile)
{
    return chosenFile(*makeFileDialog(caption, filter, initialFile, false, QApplication::activeWindow()));
}

std::optional<QString> QtDialogs::saveFileName(const QString& caption, const QString& filter,
                                               const QString& initialFile)
{
    return chosenFile(*makeFileDialog(caption, filter, initialFile, true, QApplication::activeWindow()));
}

}  // namespace ui
