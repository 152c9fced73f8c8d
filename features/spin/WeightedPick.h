#pragma once
// WeightedPick: the weighted pick shared by the spin wheel, the bird and the x2 offer (each offers it
// as its RandomItem). The caller orders its items by ascending weight with a stable sort
// (SortByWeight: equal weights keep their order) and passes the weights in that order.
//
// RandomItem(weights):
// 1. total = the sum of the weights (a weight below 0 counts as 0);
// 2. r = a uniform value in [0, 1] (both ends possible) times total, in single precision;
// 3. for i = 0, 1, ...: if r < w[i] (strictly), the answer is i; else r -= w[i];
// 4. when no weight was reached, the last index.
// So with weights all 0 the last item always wins; otherwise a 0 weight never wins and a single
// positive weight always does. Weights 2, 3, 5 with the value 0.5: r = 5, then 3, then 0 < 5: index 2.
// An empty list is refused: logged, and the answer is -1 (callers must not index with it).

#include <algorithm>
#include <vector>

class WeightedPick {
public:
    // Draws the uniform value from the World's random source.
    static int RandomItem(const std::vector<int>& weights);
    // The same with a given uniform value in [0, 1].
    static int RandomItem(const std::vector<int>& weights, float uniform);

    // Pointers to the items, ordered by ascending weight, equal weights in their given order.
    template <class Item, class WeightOf>
    static std::vector<Item*> SortByWeight(std::vector<Item>& items, WeightOf weightOf) {
        std::vector<Item*> sorted;
        sorted.reserve(items.size());
        for (Item& item : items) sorted.push_back(&item);
        std::stable_sort(sorted.begin(), sorted.end(), [&](const Item* a, const Item* b) { return weightOf(*a) < weightOf(*b); });
        return sorted;
    }
};
