#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;
class QWidget;
class TOptionen;

// Small builders for the named controls of the windows, so every page names, labels and
// hints its controls the same way.

// Labels whose text the program writes at run time carry this tag, so that a language
// leaves their caption alone.
constexpr int LaufzeitTag = 1;
void laufzeitText(QWidget* control);

// The hint of a control: its tooltip, and through the main window the text of status panel 1.
void setzeHinweis(QWidget* control, const QString& hinweis);

QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text, const QString& hinweis = {});
// A flat tool button, the speed buttons of the pages.
QToolButton* speedKnopf(QWidget* eltern, const QString& name, const QString& text, const QString& hinweis = {});
QLabel* beschriftung(QWidget* eltern, const QString& name, const QString& text, const QString& hinweis = {});

// An up-down with its edit: a spin box named like the up-down whose line edit carries the
// edit's name, following the option's position and its current range both ways.
QSpinBox* aufAb(QWidget* eltern, TOptionen& optionen, int upDown, const QString& hinweis = {});
