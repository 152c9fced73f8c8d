#pragma once
// Level: the player's current level (its number, from 1) and the oxygen collected in it. The bar is
// full at MaxOxigen = 500 * index^1.75 (500 at level 1, 1681.792830507429 at level 2); oxygen beyond
// it is lost.

class Level {
public:
    explicit Level(int index) : Level(index, 0.0) {}
    Level(int index, double currentOxigen) : index_(index), currentOxigen_(currentOxigen) {}

    int Index() const { return index_; }
    void SetIndex(int index) { index_ = index; }
    double CurrentOxigen() const { return currentOxigen_; }
    void SetCurrentOxigen(double oxigen) { currentOxigen_ = oxigen; }

    double MaxOxigen() const;
    // currentOxigen / MaxOxigen in single precision.
    float PercentOxigen() const;
    bool CanUpgrade() const { return currentOxigen_ >= MaxOxigen(); }
    bool CanAddOxigen() const { return currentOxigen_ < MaxOxigen(); }
    // currentOxigen = min(currentOxigen + oxigen, MaxOxigen).
    void AdditiveOxigen(double oxigen);

private:
    int index_;
    double currentOxigen_;
};
