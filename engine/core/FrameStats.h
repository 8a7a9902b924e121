#pragma once
// Frame times of the last seconds, for the median and the 99th percentile.
#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

namespace engine {

class FrameStats {
public:
    explicit FrameStats(double windowSeconds = 5.0) : _windowSeconds(windowSeconds) {}

    // One frame that took `seconds`; frames older than the window drop out.
    void Add(double seconds) {
        _frames.push_back(seconds);
        _sum += seconds;
        while (_frames.size() > 1 && _sum - _frames.front() >= _windowSeconds) {
            _sum -= _frames.front();
            _frames.pop_front();
        }
    }

    size_t Count() const { return _frames.size(); }
    // Nearest-rank percentile (0 < p <= 100) in seconds; 0 without frames.
    double Percentile(double p) const {
        if (_frames.empty()) return 0;
        std::vector<double> sorted(_frames.begin(), _frames.end());
        std::sort(sorted.begin(), sorted.end());
        const auto rank = static_cast<size_t>(std::ceil(p / 100.0 * static_cast<double>(sorted.size())));
        return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
    }
    double Median() const { return Percentile(50); }

private:
    double _windowSeconds;
    double _sum = 0;
    std::deque<double> _frames;
};

}  // namespace engine
