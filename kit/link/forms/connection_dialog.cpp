/*
 * Builds the start-up dialog, lists the serial ports in it and acts on the chosen mode. The
 * constructor creates and scales the controls before it lists the ports, since fitting the port
 * names measures the finished layout. OK either probes for a kit through the shared connection or
 * skips that, then hands over to the main window through StartupWindow. A failed attempt shows a
 * message and leaves the dialog up for another try.
 */
#include "kit/link/forms/connection_dialog.h"

#include "ui/form_scale.h"
#include "ui/object_name.h"
#include "ui/hourglass_cursor.h"
#include "ui/image_control.h"
#include "kit/link/kit_detection.h"
#include "kit/link/link_messages.h"
#include "kit/link/forms/maker_logo.h"
#include "kit/messages/error_box.h"
#include "kit/link/port_list.h"
#include "ui/qt_dialogs.h"
#include "kit/link/forms/startup_window.h"
#include "ui/window_buttons.h"
#include "kit/link/forms/window_captions.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>

#include <algorithm>

namespace kit {

namespace {

constexpr int BORDER_WIDTH = 4;

}  // namespace

TfmInitSerial::TfmInitSerial(kit::PortConnection& connection, StartupWindow& startupWindow, QWidget* parent)
    : QDialog(parent), connection(connection), startupWindow(startupWindow)
{
    createControls();
    cbComPorts->setCurrentIndex(0);
    listPorts();
}

void TfmInitSerial::createControls()
{
    setWindowTitle(kitCaption());
    ui::showCloseButtonOnly(*this);
    gbSoftwareMode =
        ui::named(new QGroupBox(tr(" Select Torva KRT2910 Evaluation Kit Software Mode "), this), "gbSoftwareMode");
    gbSoftwareMode->setGeometry(BORDER_WIDTH, BORDER_WIDTH, 297, 129);
    rbConnect = ui::named(new QRadioButton(tr("Connect to EVKit on port: "), gbSoftwareMode), "rbConnect");
    rbConnect->setGeometry(24, 32, 152, 17);
    rbConnect->setChecked(true);
    rbStandalone =
        ui::named(new QRadioButton(tr("Do not connect to EVKit (Standalone Mode)"), gbSoftwareMode), "rbStandalone");
    rbStandalone->setGeometry(24, 64, 257, 17);
    cbComPorts = ui::named(new QComboBox(gbSoftwareMode), "cbComPorts");
    cbComPorts->setEditable(true);
    cbComPorts->setInsertPolicy(QComboBox::NoInsert);
    // Autodetect must stay item 0: listPorts, autodetectSelected and connectToKit count on the
    // ports starting at item 1.
    cbComPorts->addItem(tr("Autodetect"));
    cbComPorts->setGeometry(176, 30, 97, 21);
    btOk = ui::named(new QPushButton(tr("OK"), gbSoftwareMode), "btOk");
    btOk->setGeometry(112, 92, 89, 25);
    btOk->setDefault(true);
    imMakerLogo = ui::named(new ui::ImageControl(MAKER_LOGO_WIDTH, MAKER_LOGO_HEIGHT, this), "imMakerLogo");
    imMakerLogo->move(BORDER_WIDTH + 39, BORDER_WIDTH + 138);
    imMakerLogo->setPicture(makerLogo());
    setFixedSize(297 + 2 * BORDER_WIDTH, 138 + MAKER_LOGO_HEIGHT + 2 * BORDER_WIDTH);

    ui::scaleForm(*this);

    // Connected after the initial setChecked, so building the form runs no click handler. A button
    // also emits toggled when it is switched off, hence the test.
    connect(rbConnect, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            rbConnectClick();
    });
    connect(rbStandalone, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            rbStandaloneClick();
    });
    connect(btOk, &QPushButton::clicked, this, &TfmInitSerial::btOkClick);
    connect(cbComPorts, &QComboBox::currentTextChanged, this, &TfmInitSerial::showPortTip);
}

void TfmInitSerial::listPorts()
{
    kit::PortList list = kit::OpenPortList();
    QString name;
    while (kit::NextPortName(list, name))
        cbComPorts->addItem(kit::portLabel(name), name);
    kit::ClosePortList(list);
    fitPortNames();
    if (cbComPorts->count() == 1) {
        ShowErrorBox(kit::noPortsMessage());
        cbComPorts->setEnabled(false);
        rbConnect->setEnabled(false);
    }
}

// Stable names are long: the port box grows, and the dialog with it, until its longest entry shows
// whole and the dialog is as wide as its title, as far as the screen allows; the box's tip shows
// its whole text.
void TfmInitSerial::fitPortNames()
{
    showPortTip(cbComPorts->currentText());
    cbComPorts->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const QScreen* screen = this->screen();
    // Without a screen the room is unknown and counts as 0, so nothing grows.
    const int room = screen ? screen->availableGeometry().width() - width() : 0;
    // The larger shortfall wins: a box 150 short and a title 20 short want 150, which room for 100
    // cuts to 100. A negative result, where everything fits already, becomes 0.
    const int wanted =
        std::max(cbComPorts->sizeHint().width() - cbComPorts->width(), ui::captionWidth(windowTitle()) - width());
    const int grow = std::clamp(wanted, 0, std::max(room, 0));
    // Set before the early return, so the drop-down list gets the width of its entries even when
    // the box cannot grow.
    cbComPorts->view()->setMinimumWidth(cbComPorts->view()->sizeHintForColumn(0));
    if (grow == 0)
        return;
    cbComPorts->resize(cbComPorts->width() + grow, cbComPorts->height());
    gbSoftwareMode->resize(gbSoftwareMode->width() + grow, gbSoftwareMode->height());
    // Half the growth keeps the button, like the logo, in the same place relative to the middle.
    btOk->move(btOk->x() + grow / 2, btOk->y());
    imMakerLogo->move(imMakerLogo->x() + grow / 2, imMakerLogo->y());
    setFixedSize(width() + grow, height());
}

void TfmInitSerial::showPortTip(const QString& text)
{
    cbComPorts->setToolTip(text);
}

void TfmInitSerial::rbConnectClick()
{
    cbComPorts->setEnabled(true);
}

void TfmInitSerial::rbStandaloneClick()
{
    cbComPorts->setEnabled(false);
}

bool TfmInitSerial::autodetectSelected() const
{
    // Typing alters the text without itself moving the index, so the index alone could still say
    // Autodetect for a typed port name.
    return cbComPorts->currentIndex() == 0 && cbComPorts->currentText() == cbComPorts->itemText(0);
}

QString TfmInitSerial::chosenPort() const
{
    const int item = cbComPorts->currentIndex();
    // An entry the user has edited no longer matches its item's text and is taken as a typed name.
    if (item > 0 && cbComPorts->currentText() == cbComPorts->itemText(item))
        return cbComPorts->itemData(item).toString();
    return cbComPorts->currentText();
}

std::optional<QString> TfmInitSerial::connectToKit()
{
    if (autodetectSelected()) {
        QStringList ports;
        for (int item = 1; item < cbComPorts->count(); ++item)
            ports << cbComPorts->itemData(item).toString();
        const std::optional<QString> found = kit::autodetect(connection, ports);
        if (!found)
            ShowErrorBox(kit::kitNotFoundMessage());
        return found;
    }
    const QString name = chosenPort();
    switch (kit::detectKit(connection, name)) {
    case kit::Detection::Found:
        return name;
    case kit::Detection::CannotOpen:
        ShowErrorBox(kit::cannotOpenPortMessage(name, connection.openFailure(), connection.openFailureMayBeInUse()));
        break;
    case kit::Detection::NoKit:
        ShowErrorBox(kit::kitNotFoundOnPortMessage(name));
        break;
    }
    return std::nullopt;
}

void TfmInitSerial::btOkClick()
{
    ui::HourglassCursor hourglass;
    // The device controls stay off when the attempt fails, as only the connected branch below
    // turns them on again.
    startupWindow.DisableDeviceControls();
    std::optional<QString> port;
    if (rbConnect->isChecked()) {
        port = connectToKit();
        if (!port)
            return;
    }
    // Hidden, not closed: closing would run closeEvent, which ends the program.
    hide();
    QWidget& window = startupWindow.mainWindow();
    if (port) {
        // The controls are refreshed before they are enabled, and polling starts last.
        startupWindow.RefreshControls();
        window.setWindowTitle(connectedCaption(*port));
        startupWindow.EnableDeviceControls();
        startupWindow.startStatusPoll();
    } else {
        window.setWindowTitle(standaloneCaption());
    }
    window.setEnabled(true);
    window.activateWindow();
}

void TfmInitSerial::FormClose()
{
    QCoreApplication::exit(0);
}

void TfmInitSerial::reject()
{
}

void TfmInitSerial::closeEvent(QCloseEvent* event)
{
    // The base handler is bypassed because it goes through reject, which does nothing here, and
    // would then ignore the close.
    event->accept();
    FormClose();
}

}  // namespace kit
