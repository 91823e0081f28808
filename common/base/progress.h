#pragma once

#include <string_view>

namespace df {

// Where a long operation reports how far it is. This class itself shows nothing.
class Progress {
public:
    virtual ~Progress() = default;

    virtual void Begin(std::string_view /*title*/) {}
    // A phase that expects that many items.
    virtual void Step(std::string_view /*text*/, int /*items*/) {}
    // One more item is done. Cheap enough for an inner loop.
    virtual void Advance() {}
    virtual void End() {}
};

// Ends the job however its scope is left.
class ProgressJob {
public:
    ProgressJob(Progress& progress, std::string_view title) : progress_(progress) { progress_.Begin(title); }
    ProgressJob(const ProgressJob&) = delete;
    ProgressJob& operator=(const ProgressJob&) = delete;
    ~ProgressJob() { progress_.End(); }

private:
    Progress& progress_;
};

}  // namespace df
