// The one thing a search may tell the outside world while it runs: how far it
// has got, as the position of the thinking bar.
#pragma once

namespace orvan {

class SearchProgress {
public:
    // Position of the thinking bar, range 0..100; above 100 shows it full.
    virtual void SetProgress(int position) = 0;

protected:
    ~SearchProgress() = default;
};

// For searches nobody watches: analysis and tools.
class NoProgress final : public SearchProgress {
public:
    void SetProgress(int) override {}
};

}  // namespace orvan
