// The wiringPi functions that distancetest uses, with wiringPi's names and signatures, so the
// tool builds unchanged against the real library on a board that has it. Two implementations
// live beside this header: one over libgpiod and a simulated range finder for tests.
#ifndef WIRINGPI_H
#define WIRINGPI_H

#define INPUT 0
#define OUTPUT 1
#define LOW 0
#define HIGH 1

#ifdef __cplusplus
extern "C" {
#endif

int wiringPiSetup(void);
void pinMode(int pin, int mode);
void digitalWrite(int pin, int value);
int digitalRead(int pin);
void delay(unsigned int howLong);
void delayMicroseconds(unsigned int howLong);
unsigned int micros(void);

#ifdef __cplusplus
}
#endif

#endif
