#pragma once

#include <QWidget>

// Drawn black until it has something to show.
class View_Cut_Range : public QWidget {
    Q_OBJECT

public:
    explicit View_Cut_Range(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
