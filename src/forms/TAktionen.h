#pragma once

#include <QStringList>

class TKern;
class QWidget;

// Connects every button, menu item and clickable label of the main window that starts an
// operation to that operation of the core, by the control's name.
class TAktionen
{
public:
    // Returns the names it could not find (empty when every control exists).
    static QStringList verbinden(QWidget* form1, TKern& kern);
};
