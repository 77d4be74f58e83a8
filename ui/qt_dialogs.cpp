#include "qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace ui {

namespace {

QMessageBox::Icon iconOf(MessageType type)
{
    switch (type) {
    case MessageType::Error: return QMessageBox::Critical;
    case MessageType::Warning: return QMessageBox::Warning;
    case MessageType::Information: return QMessageBox::Information;
    case MessageType::Confirmation: return QMessageBox::Question;
    case MessageType::Plain: return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

Answer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return Answer::Ok;
    }
}

QString captionOr(const QString& caption)
{
    return caption.isEmpty() ? QApplication::applicationName() : caption;
}

}  // namespace

std::unique_ptr<QMessageBox> makeMessageBox(MessageType type, const QString& caption, const QString& text,
                                            Buttons buttons, QWidget* parent)
{
    return std::make_unique<QMessageBox>(iconOf(type), captionOr(caption), text, buttonsOf(buttons), parent);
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
    const QSize content = box->sizeHint();
    box->resize(std::max(content.width(), captionWidth(box->windowTitle())), content.height());
    return box;
}

int captionWidth(const QString& caption)
{
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    constexpr int iconAndButtons = 6;
    return metrics.horizontalAdvance(caption) + iconAndButtons * metrics.height();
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

std::optional<QString> QtDialogs::openFileName(const QString& caption, const QString& filter,
                                               const QString& initialFile)
{
    const QString name = QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, initialFile, filter);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<QString> QtDialogs::saveFileName(const QString& caption, const QString& filter,
                                               const QString& initialFile)
{
    const QString name = QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, initialFile, filter,
                                                      nullptr, QFileDialog::DontConfirmOverwrite);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

}  // namespace ui
