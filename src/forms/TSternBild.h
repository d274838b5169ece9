#pragma once

#include <QWidget>

// The small star drawn above each star column of the tip sheet.
class TSternBild : public QWidget
{
    Q_OBJECT

public:
    explicit TSternBild(QWidget* eltern = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
};
