#pragma once

#include <QObject>

// Numbers every object in the order it first gets a parent, while an instance lives: the
// order in which the windows' constructors create their controls. Qt's own child lists do
// not keep it (a page brought to the front moves to the end of its parent's list), so the
// language visits a window's components by these numbers.
class TErzeugungsFolge : public QObject
{
    Q_OBJECT

public:
    TErzeugungsFolge();
    ~TErzeugungsFolge() override;

    // The object's number; 0 when it got its parent while no instance lived.
    static quint64 nummer(const QObject* objekt);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};
