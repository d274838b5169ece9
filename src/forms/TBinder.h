#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Connects the control named `name` below `wurzel` (a button, a menu action or a
// clickable label) to an action. Returns false when no such control exists, so a
// misspelt name shows up in tests instead of leaving a dead button.
bool beiKlick(QObject* wurzel, const QString& name, std::function<void()> aktion);
