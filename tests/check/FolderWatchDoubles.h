#pragma once

#include "check/PageCheck.h"
#include "files/FolderWatch.h"

#include <ostream>
#include <utility>
#include <vector>

// The system has no watch left to give.
class RefusingFolderWatch final : public FolderWatch
{
public:
    std::optional<int> watch(int) override { return std::nullopt; }
    void unwatch(int) override {}
    FolderNotices takeNotices() override { return {}; }
};

// The kernel's watch whose queue overflows whenever anything happened: every notice is lost.
class OverflowingFolderWatch final : public FolderWatch
{
public:
    std::optional<int> watch(int folderDescriptor) override { return m_kernel.watch(folderDescriptor); }
    void unwatch(int watch) override { m_kernel.unwatch(watch); }
    FolderNotices takeNotices() override
    {
        return FolderNotices{{}, !m_kernel.takeNotices().notices.isEmpty()};
    }

private:
    KernelFolderWatch m_kernel;
};

// Watches every folder and never tells of a change, so what the facts know shows.
class SilentFolderWatch final : public FolderWatch
{
public:
    std::optional<int> watch(int) override { return ++watches; }
    void unwatch(int) override {}
    FolderNotices takeNotices() override { return {}; }

    int watches = 0;
};

// The kernel's watch and the ways a watch fails, each with its name.
struct EveryFolderWatch {
    KernelFolderWatch kernel;
    RefusingFolderWatch refusing;
    OverflowingFolderWatch overflowing;

    std::vector<std::pair<const char *, FolderWatch *>> named()
    {
        return {{"kernel", &kernel}, {"refusing", &refusing}, {"overflowing", &overflowing}};
    }
};

inline void PrintTo(const CheckReport &report, std::ostream *out)
{
    for (const CheckFinding &finding : report.findings)
        *out << "\n  " << finding.button << ": " << finding.message.toStdString();
    *out << "\n  " << report.preloadedPictures << " pictures preloaded, " << report.preloadedBytes
         << " bytes";
}
