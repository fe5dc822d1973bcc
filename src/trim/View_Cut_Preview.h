#pragma once

#include <QWidget>

// Drawn black until it has something to show.
class View_Cut_Preview : public QWidget {
    Q_OBJECT

public:
    explicit View_Cut_Preview(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
