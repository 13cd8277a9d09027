#pragma once
// The operator's games-service proof checker: a program that reads one proof on its standard input and,
// when the games service vouches for it, prints the user id and exits with 0.
#include <string>

#include "services/world/world.hpp"

services::GamesProofVerifier ProgramVerifier(const std::string& program);
