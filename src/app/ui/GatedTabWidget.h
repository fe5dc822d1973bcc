#pragma once

#include <QTabBar>
#include <QTabWidget>
#include <functional>

// Qt's tab widget has no veto. This one asks a gate before any tab change, whether it comes from a
// click, the keyboard, the wheel or the program, and announces each accepted change once.
class GatedTabWidget : public QTabWidget {
    Q_OBJECT

  public:
    using Gate = std::function<bool(int index)>;

    explicit GatedTabWidget(QWidget* parent = nullptr);

    void setGate(Gate gate) { gate_ = std::move(gate); }
    // Selects a tab through the gate; selecting the current tab does nothing.
    void selectTabAtIndex(int index);
    // Whether the gate would let the selection move to `index` now.
    bool allows(int index) const;

  Q_SIGNALS:
    // Emitted once for each change the gate accepted.
    void tabSelected(int index);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void onCurrentChanged(int index);

    Gate gate_;
    int shownIndex_ = -1;
    bool reverting_ = false;
};

// The tab bar that refuses clicks, wheel turns and arrow keys the gate does not allow, before the
// selection moves, so a refused change never flickers.
class GatedTabBar : public QTabBar {
    Q_OBJECT

  public:
    explicit GatedTabBar(GatedTabWidget* owner);

  protected:
    bool event(QEvent* event) override;

  private:
    int neighbourTab(int from, int step) const;

    GatedTabWidget* owner_;
};
