#include "ctl_render.h"

#include "chip_picture.h"
#include "dialogs.h"
#include "picture_file.h"
#include "picture_scale.h"
#include "screen_files.h"

namespace ctl {

int RunRender(const Request& request)
{
    const auto screen = picture::ReadScreenFiles(request.file, request.font);
    if (!screen)
        return 1;
    const QImage image = picture::RenderPicture(*screen, picture::BlinkPhase::Shown);
    if (!picture::WritePicture(picture::ScaledPicture(image, request.scale), request.out)) {
        ui::showMessage(ui::MessageType::Error, QString(),
                        QString("Error - Can't save to picture file: %1").arg(request.out));
        return 1;
    }
    return 0;
}

}  // namespace ctl
