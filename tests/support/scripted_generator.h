#pragma once
// A generator whose draws are written by the test, and which records every
// reseed and draw in order, so that a test can check where each one happens.

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "rules/random_generator.h"

class generateur_script final : public generateur {
public:
    generateur_script() = default;
    generateur_script(std::initializer_list<float> tirages) : tirages_(tirages) {}

    void ajoute(std::initializer_list<float> tirages) { tirages_.insert(tirages_.end(), tirages); }

    void resemence() override { journal_ += 'R'; }

    float tire() override {
        journal_ += 'D';
        if (tirages_.empty()) {
            ADD_FAILURE() << "more draws than the test scripted";
            return 0.0f;
        }
        const float v = tirages_.front();
        tirages_.pop_front();
        return v;
    }

    // One letter per call, in order: R a reseed, D a draw.
    const std::string& journal() const { return journal_; }
    std::size_t restants() const { return tirages_.size(); }

private:
    std::deque<float> tirages_;
    std::string journal_;
};
