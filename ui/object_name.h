#pragma once

#include <QLatin1String>
#include <QObject>

namespace ui {

// A form's control, action, menu or timer given its name as it is made, for one expression.
template <class T>
T* named(T* object, const char* name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

}  // namespace ui
