#pragma once
// How the video-ad service says a shown placement ended.
enum class VideoAdShowResult : int { Failed = 0, Skipped = 1, Finished = 2 };

inline const char* VideoAdShowResultName(VideoAdShowResult r) {
    switch (r) {
        case VideoAdShowResult::Failed: return "Failed";
        case VideoAdShowResult::Skipped: return "Skipped";
        case VideoAdShowResult::Finished: return "Finished";
    }
    return "Unknown";
}
