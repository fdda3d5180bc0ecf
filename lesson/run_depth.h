#pragma once

// Counts the run commands that are active at once (each nested inside the previous
// one's event dispatch) and refuses a new one beyond the nesting limit or once the
// window is about to close, so no sequence of clicks can exhaust the stack.

#include <functional>
#include <optional>
#include <utility>

class RunDepth {
  public:
    static constexpr int MaxDepth = 32;

    // Held by a run command for as long as it is active.
    class Level {
      public:
        explicit Level(RunDepth& owner) : owner_(&owner) { ++owner_->depth_; }
        Level(Level&& other) noexcept : owner_(std::exchange(other.owner_, nullptr)) {}
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;
        Level& operator=(Level&&) = delete;
        ~Level() {
            if (owner_ != nullptr)
                owner_->Leave();
        }

      private:
        RunDepth* owner_;
    };

    std::optional<Level> Enter() {
        if (depth_ >= MaxDepth || closing_)
            return std::nullopt;
        return std::optional<Level>(std::in_place, *this);
    }

    int Depth() const { return depth_; }

    // The window wants to close: refuse new runs and call `whenIdle` once the last
    // active run command has returned (at once if none is active).
    void CloseWhenIdle(std::function<void()> whenIdle) {
        closing_ = true;
        whenIdle_ = std::move(whenIdle);
        if (depth_ == 0)
            RunWhenIdle();
    }

  private:
    void Leave() {
        --depth_;
        if (depth_ == 0 && whenIdle_)
            RunWhenIdle();
    }

    void RunWhenIdle() {
        auto action = std::exchange(whenIdle_, nullptr);
        action();
    }

    int depth_ = 0;
    bool closing_ = false;
    std::function<void()> whenIdle_;
};
