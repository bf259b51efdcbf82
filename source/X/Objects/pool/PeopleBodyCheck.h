#pragma once
#include <string>

// Whether "PrivAnim.df" holds the body of every body type people are given; when one is
// missing, what to tell the player ("it has no body "2blo" for body type 1"). A file that
// reads well but lacks one would otherwise fail the first person given that type.
bool PeopleBodiesComplete(std::string* fault);
