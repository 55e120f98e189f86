#include "platform/ui/Application.h"
#include "support/Home.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    const test::Home home;
    testing::InitGoogleTest(&argc, argv);
    const ui::Application application(argc, argv);
    return RUN_ALL_TESTS();
}
