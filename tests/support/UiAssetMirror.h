#pragma once
// A throw-away asset root that mirrors the packaged assets (folders made, files linked) with
// extra test templates copied in, so tests load the real UI root, views and effects through
// the real loader beside their own windows. Everything comes from the repository.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace uitest {

class UiAssetMirror {
public:
    // extraRoots: folders laid over the packaged assets (their files win); skip: asset paths
    // ("Prefab/UI/CommonView/LoadingView.json") left out of the mirror.
    UiAssetMirror(const std::vector<std::string>& extraRoots, const std::set<std::string>& skip = {}) {
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("tw-ui-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root_);
        Mirror(std::filesystem::path(TW_ASSETS_DIR), skip, false);
        for (const auto& extra : extraRoots) Mirror(extra, skip, true);
    }
    ~UiAssetMirror() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    UiAssetMirror(const UiAssetMirror&) = delete;
    UiAssetMirror& operator=(const UiAssetMirror&) = delete;

    std::string root() const { return root_.string(); }

    // Writes (or replaces) a file of the mirror.
    void Write(const std::string& rel, const std::string& content) const {
        const auto p = root_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::error_code ec;
        std::filesystem::remove(p, ec);
        std::ofstream(p, std::ios::binary) << content;
    }

private:
    void Mirror(const std::filesystem::path& from, const std::set<std::string>& skip, bool copy) {
        std::error_code ec;
        if (!std::filesystem::is_directory(from, ec)) return;
        for (auto it = std::filesystem::recursive_directory_iterator(from, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            const auto rel = std::filesystem::relative(it->path(), from, ec);
            if (skip.count(rel.generic_string())) continue;
            const auto to = root_ / rel;
            if (it->is_directory(ec)) {
                std::filesystem::create_directories(to, ec);
                continue;
            }
            std::filesystem::create_directories(to.parent_path(), ec);
            std::filesystem::remove(to, ec);
            if (copy)
                std::filesystem::copy_file(it->path(), to, ec);
            else
                std::filesystem::create_symlink(std::filesystem::absolute(it->path()), to, ec);
        }
    }

    std::filesystem::path root_;
};

}  // namespace uitest
