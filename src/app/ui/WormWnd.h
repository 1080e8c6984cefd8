// The worm mode: the player drags a worm from side to side while rows of tiles scroll towards it. A word of
// the day's theme scores; any other word, or a block, costs a heart.
#pragma once

#include <array>
#include <span>

#include "app/base/BaseWnd.h"
#include "app/rules/WormTrack.h"

namespace app {

class WormWnd : public ScreenWnd {
public:
    WormWnd();

    // The coins of a finished run that have not been paid yet, which the caller now pays. They are stored, so
    // that a game that ends on the success window does not lose them.
    static std::int64_t takeUncollected();

    bool takesTouches() const override { return true; }

protected:
    bool onTouch(const Touch& touch) override;

private:
    enum class Event { Waiting = -1, Running = 0, Finished = 1, Failed = 2 };
    enum class Window { Pause, Success, Failed };

    // The run (WormWnd.cpp).
    void initUI();
    void initData();
    void update();
    void updateWorm();
    void updateMap();
    void updateTiles();
    void updateGround();
    void updateCounters();
    std::vector<rules::worm::Tile> dealRow(const WormTrackRow& row, float y) const;
    void addTile(const rules::worm::Tile& tile);
    Node* touchedTile() const;
    void hit(Node& tile);
    bool isSteerable() const { return event == Event::Waiting || event == Event::Running; }

    // What interrupts and ends it (WormWndWindows.cpp).
    void popWindow(Window window);
    void buildWindows();
    void hideWindow();
    void showReward(Node& page);
    void resume();
    void countDown();
    void collect();
    void watchVideo();
    void offerVideo();
    static void showTutorial();

    const float uiScl = widthScale();
    Node& ui_;
    Node& top_;
    Node& map_;
    Node& worm_;
    Node& tiles_;
    Node& goal_;
    // The head first.
    const std::array<Node*, 3> parts_;
    const float ypos_worm;
    const rules::worm::VisibleRange visible_;
    // Built when the first of them is due.
    Node* windows_ = nullptr;

    Event event = Event::Waiting;
    bool isPlaying = false;
    bool invulnerable_ = false;
    int score_ = 0;
    int hearts_ = 0;
    int themeDay_ = 1;
    std::span<const WormTrackRow> rowsToPlace_;
    float mapPos = 0;
    float mapPosOver = 0;
    int framesPastFinish_ = 0;
    float speed_ = 0;
    float lastTouchX_ = 0;
};

}  // namespace app
