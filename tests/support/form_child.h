#pragma once

#include <QApplication>
#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace ui::test {

// The one object of the type among those found by a name; an error naming it, which fails the
// test there, when there is none, more than one, or one of another type.
template <class T>
T* theOne(const QList<QObject*>& found, const char* name, const std::string& where)
{
    if (found.size() == 1)
        if (T* object = dynamic_cast<T*>(found.front()))
            return object;
    const std::string named = std::string(" \"") + name + "\" " + where;
    if (found.isEmpty())
        throw std::logic_error("no object named" + named);
    if (found.size() > 1)
        throw std::logic_error("more than one object named" + named);
    throw std::logic_error(std::string("the object named") + named + " is a " +
                           found.front()->metaObject()->className() + ", not a " + T::staticMetaObject.className());
}

// A form's control, action, menu, timer or page, found by its object name among the form's
// descendants.
template <class T>
T* child(const QObject& form, const char* name)
{
    return theOne<T>(form.findChildren<QObject*>(QString::fromLatin1(name)), name,
                     std::string("in ") + form.metaObject()->className());
}

// A window of its own, without a parent, found by its object name.
template <class T>
T* window(const char* name)
{
    QList<QObject*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(name))
            found.append(widget);
    return theOne<T>(found, name, "among the windows");
}

}  // namespace ui::test
