#pragma once

#include <functional>
#include <vector>

#include "common/base/paths.h"
#include "common/base/text.h"
#include "common/formats/gob.h"
#include "common/formats/lfd.h"
#include "skarn/resources/file_kinds.h"

namespace df::skarn {

// The copy of a GOB or LFD file on which its manager works. An operation that throws has changed nothing.
class Container {
public:
    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    virtual ~Container() = default;

    // Replaces all entries with those of the file.
    virtual void Open(const Path& path) = 0;
    // A name that is there already is added again.
    virtual void Add(const Path& path) = 0;
    virtual void Delete(int index) = 0;
    void Save(const Path& path) const;

    // The cells of the list. The last two are the offset that the entry has once it is saved, and its size.
    virtual std::vector<Lines> Rows() const = 0;
    virtual ByteView EntryBytes(int index) const = 0;

    virtual FileProposal ProposeContainer() const = 0;
    virtual FileProposal ProposeAddition() const = 0;
    virtual FileProposal ProposeFileFor(int index) const = 0;

protected:
    using Sink = std::function<void(ByteView)>;
    virtual void Write(const Sink& write) const = 0;

    // The files that were opened and added. The entries are views into them.
    std::vector<Bytes> files_;
};

class GobContainer : public Container {
public:
    void Open(const Path& path) override;
    // Under the file's name in upper case; refused when that does not fit.
    void Add(const Path& path) override;
    void Delete(int index) override { m_entries.erase(m_entries.begin() + index); }

    std::vector<Lines> Rows() const override;
    ByteView EntryBytes(int index) const override { return m_entries[index].data; }

    FileProposal ProposeContainer() const override;
    FileProposal ProposeAddition() const override;
    FileProposal ProposeFileFor(int index) const override;

private:
    void Write(const Sink& write) const override { WriteGob(m_entries, write); }

    std::vector<GobItem> m_entries;
};

class LfdContainer : public Container {
public:
    void Open(const Path& path) override;
    // The extension gives the type, and the name is cut to fit. Another LFD gives all its resources and its header.
    void Add(const Path& path) override;
    void Delete(int index) override { lfd_.resources.erase(lfd_.resources.begin() + index); }

    std::vector<Lines> Rows() const override;
    ByteView EntryBytes(int index) const override { return lfd_.resources[index].data; }

    FileProposal ProposeContainer() const override;
    FileProposal ProposeAddition() const override;
    FileProposal ProposeFileFor(int index) const override;

private:
    void Merge(const Path& path);
    void Write(const Sink& write) const override { WriteLfd(lfd_, write); }

    Lfd lfd_;
};

}  // namespace df::skarn
