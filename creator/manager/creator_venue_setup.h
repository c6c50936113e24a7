// What the creator does when the venue loader has built a venue in creator mode: on a first-start
// build the companions of "HillCreator" are set up and the first screen opens; after every build
// the points mode and terrain box follow the venue and the jumper's background simulation starts.
// app/scenes installs it as the venue loader's creator hook.
#pragma once

void SetUpCreatorAfterBuild(bool first_start);
