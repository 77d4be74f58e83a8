#pragma once

#include <QWidget>

#include <functional>

namespace kit {

// A page of the main window whose content is made when the page is first shown or the content
// first asked for; until then the page is empty. The content fills the page.
class PageOnDemand : public QWidget {
public:
    explicit PageOnDemand(QWidget* parent = nullptr);

    // The maker makes the content; the page then takes it in and runs the finish, if any, which
    // may already ask for the content.
    void makeWith(std::function<QWidget*()> maker, std::function<void()> finisher = {});
    bool made() const { return content != nullptr; }
    // The content, made now if it was not yet.
    QWidget& Content();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::function<QWidget*()> make;
    std::function<void()> finish;
    QWidget* content = nullptr;
};

}  // namespace kit
