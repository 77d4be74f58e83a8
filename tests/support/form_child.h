#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <stdexcept>
#include <string>

namespace ui::test {

// A form's control, action, menu, timer or page, found by its object name among the form's
// descendants. A name that is missing, given twice or held by an object of another type throws
// an error that names the object, which fails the test there.
template <class T>
T* child(const QObject& form, const char* name)
{
    const QList<QObject*> found = form.findChildren<QObject*>(QString::fromLatin1(name));
    if (found.size() == 1)
        if (T* object = dynamic_cast<T*>(found.front()))
            return object;
    const std::string where = std::string(" \"") + name + "\" in " + form.metaObject()->className();
    std::string message;
    if (found.isEmpty())
        message = "no object named" + where;
    else if (found.size() > 1)
        message = "more than one object named" + where;
    else
        message = std::string("the object named") + where + " is a " + found.front()->metaObject()->className() +
                  ", not a " + T::staticMetaObject.className();
    throw std::logic_error(message);
}

}  // namespace ui::test
