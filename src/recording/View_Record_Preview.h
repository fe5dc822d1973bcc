#pragma once

#include <QWidget>

// Drawn black until it has something to show.
class View_Record_Preview : public QWidget {
    Q_OBJECT

public:
    explicit View_Record_Preview(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
